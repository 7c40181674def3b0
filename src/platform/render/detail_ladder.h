#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/render/simplify.h"

namespace platform {

/// How far each level of detail may be off the true shape, in the mesh's own units.
inline constexpr std::array kLevelErrors{0.f, 0.004f, 0.007f, 0.012f, 0.02f, 0.035f, 0.06f, 0.1f, 0.18f, 0.3f};
inline constexpr int kLevelCount = kLevelErrors.size();

/// The coarsest level that is off by no more than `error`.
int LevelWithin(float error);

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Every level of detail of a mesh, as ranges of one list of indices into its vertices.
struct DetailLadder {
    using Levels = std::array<IndexRange, kLevelCount>;
    struct Submesh {
        Levels seen;
        Levels plain;    ///< for a material without a texture, whose texture coordinates do not show
        Levels outline;  ///< for shadows
    };

    DetailLadder() = default;
    /// Without `simplify`, every level is the full mesh.
    DetailLadder(const Mesh& mesh, bool simplify);

    Indices indices;
    std::vector<Submesh> submeshes;

private:
    class Making;
    friend std::vector<DetailLadder> LaddersOf(const std::vector<std::pair<const Mesh*, bool>>& meshes);

    IndexRange Append(const Indices& triangles);
};

/// The ladders of many meshes, each with whether it is simplified, made side by side across the cores.
std::vector<DetailLadder> LaddersOf(const std::vector<std::pair<const Mesh*, bool>>& meshes);

}  // namespace platform
