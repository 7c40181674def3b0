#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/render/detail_ladder.h"
#include "platform/render/gl/names.h"

namespace platform {

class MeshRenderer;

/// A mesh's levels of detail on the device, which the copies of a mesh share while they keep its triangles.
struct DeviceLadder {
    DetailLadder levels;  ///< its indices wait here until the first of the copies is drawn
    GlBuffer indices;
    std::size_t indexSize = sizeof(std::uint32_t);  ///< two bytes for a mesh of up to 65,536 vertices

    GLenum IndexType() const { return indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }
};

/// The device's copy of a mesh.
struct DeviceMesh {
    GlVertexArray layout;
    GlBuffer vertices;
    std::shared_ptr<DeviceLadder> ladder;

    std::weak_ptr<Mesh> source;
    std::optional<std::uint32_t> revision;  ///< that the vertices are of
    std::uint64_t bentIn = 0;               ///< the frame in which a skinned mesh was last brought to its pose
};

class MeshStore {
public:
    /// Frees the copies of meshes that are gone, and simplifies all new ones at once, across the cores, so that
    /// none holds up a later frame by coming into view. New meshes that only the device reads go to it at once.
    void BeginFrame(const std::vector<MeshRenderer*>& renderers);
    /// Up to date with the renderer's mesh.
    const DeviceMesh& CopyFor(MeshRenderer& renderer);

private:
    /// A mesh's lineage, the hash of its triangles, and whether it is simplified.
    using LadderKey = std::tuple<std::uint64_t, std::size_t, bool>;
    using Unbuilt = std::vector<std::pair<const MeshRenderer*, DeviceLadder*>>;

    /// The ladder of a copy of the same mesh with the same triangles, or else a new one, which is built at once or,
    /// given `unbuilt`, is added to it.
    std::shared_ptr<DeviceLadder> LadderFor(const MeshRenderer& renderer, Unbuilt* unbuilt = nullptr);

    using Worn = std::pair<const MeshRenderer*, const Mesh*>;

    std::unordered_map<const Mesh*, DeviceMesh> copies;
    std::map<LadderKey, std::weak_ptr<DeviceLadder>> ladders;
    std::vector<Worn> worn;  ///< by each renderer in the last frame, in the stage's order
    std::uint64_t frame = 0;
};

}  // namespace platform
