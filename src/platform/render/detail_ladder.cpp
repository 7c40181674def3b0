#include "platform/render/detail_ladder.h"

namespace platform {
namespace {

constexpr std::size_t kFewestWorthSimplifying = 3 * 24;
constexpr int kFirstOutlineLevel = 3;  ///< no shadow map is finer

}  // namespace

int LevelWithin(float error) {
    return std::max(0, static_cast<int>(std::ranges::upper_bound(kLevelErrors, error) - kLevelErrors.begin()) - 1);
}

DetailLadder::DetailLadder(const Mesh& mesh, bool simplify) {
    for (const Indices& triangles : mesh.submeshes) {
        Submesh& submesh = submeshes.emplace_back();
        submesh.seen.fill(Append(triangles));
        submesh.outline = submesh.plain = submesh.seen;
        if (!simplify) continue;
        Descend(mesh, triangles, SimplifiedTriangles, 1, submesh.seen);
        if (mesh.uvs.empty())
            submesh.plain = submesh.seen;
        else
            Descend(mesh, triangles, SimplifiedPlainTriangles, 1, submesh.plain, &submesh.seen);
        Descend(mesh, triangles, SimplifiedOutline, kFirstOutlineLevel, submesh.outline);
    }
    indices.shrink_to_fit();  // they wait here until the mesh is first seen
}

IndexRange DetailLadder::Append(const Indices& triangles) {
    const IndexRange range{static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size())};
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    return range;
}

void DetailLadder::Descend(const Mesh& mesh, Indices triangles, Simplifier simplified, int firstLevel, Levels& levels,
                           const Levels* alike) {
    for (int level = firstLevel; level < kLevelCount && triangles.size() >= kFewestWorthSimplifying; ++level) {
        Indices fewer = simplified(mesh, triangles, kLevelErrors[level]);
        if (fewer.size() * 10 > triangles.size() * 9) continue;
        triangles = std::move(fewer);
        const bool same = alike && (*alike)[level].count == triangles.size();
        std::fill(levels.begin() + level, levels.end(), same ? (*alike)[level] : Append(triangles));
    }
}

}  // namespace platform
