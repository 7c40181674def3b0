#include "platform/render/detail_ladder.h"

#include "platform/render/weld.h"

namespace platform {
namespace {

constexpr std::size_t kFewestWorthSimplifying = 3 * 24;
constexpr int kFirstOutlineLevel = 3;  ///< no shadow map is finer

/// The levels worth keeping, each with its triangles.
using Steps = std::vector<std::pair<int, Indices>>;

/// Each level from `firstLevel` on that has a tenth fewer triangles than the last one kept.
Steps Descend(Welded& welded, std::size_t count, int firstLevel) {
    Steps steps;
    for (int level = firstLevel; level < kLevelCount && count >= kFewestWorthSimplifying; ++level) {
        welded.Simplify(kLevelErrors[level]);
        if (welded.IndexCount() * 10 > count * 9) continue;
        count = welded.IndexCount();
        steps.emplace_back(level, welded.Triangles());
    }
    return steps;
}

}  // namespace

int LevelWithin(float error) {
    return std::max(0, static_cast<int>(std::ranges::upper_bound(kLevelErrors, error) - kLevelErrors.begin()) - 1);
}

DetailLadder::DetailLadder(const Mesh& mesh, bool simplify) {
    struct List {
        std::size_t submesh;
        Welded::Seams seams;
        Levels Submesh::*levels;
        std::unique_ptr<Welded> welded;
        Steps steps;
    };
    std::vector<List> lists;
    for (std::size_t i = 0; i < mesh.submeshes.size(); ++i) {
        Submesh& submesh = submeshes.emplace_back();
        submesh.seen.fill(Append(mesh.submeshes[i]));
        submesh.outline = submesh.plain = submesh.seen;
        if (!simplify || mesh.submeshes[i].size() < kFewestWorthSimplifying) continue;
        lists.push_back({i, Welded::Seams::Kept, &Submesh::seen});
        if (!mesh.uvs.empty()) lists.push_back({i, Welded::Seams::OfColour, &Submesh::plain});
        lists.push_back({i, Welded::Seams::None, &Submesh::outline});
    }
    const auto firstLevel = [](const List& list) { return list.seams == Welded::Seams::None ? kFirstOutlineLevel : 1; };
    const auto weld = [&](const List& list) {
        return std::make_unique<Welded>(mesh, mesh.submeshes[list.submesh], list.seams, kLevelErrors[firstLevel(list)]);
    };
    // One list at a time, each let go when done: meshes are already simplified side by side, one to a core.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        List& list = lists[i];
        if (!list.welded) list.welded = weld(list);
        // A surface whose seams of texture coordinates are all seams of colour too has plain levels like the seen ones.
        const bool plainFollows = i + 1 < lists.size() && lists[i + 1].levels == &Submesh::plain;
        if (plainFollows) {
            lists[i + 1].welded = weld(lists[i + 1]);
            if (lists[i + 1].welded->SameAs(*list.welded)) lists[++i].welded.reset();
        }
        list.steps = Descend(*list.welded, mesh.submeshes[list.submesh].size(), firstLevel(list));
        list.welded.reset();
    }
    for (const List& list : lists) {
        Submesh& submesh = submeshes[list.submesh];
        Levels& levels = submesh.*list.levels;
        // A plain level as large as the seen one is taken for the same.
        const bool plain = list.levels == &Submesh::plain;
        for (const auto& [level, triangles] : list.steps) {
            const bool same = plain && submesh.seen[level].count == triangles.size();
            std::fill(levels.begin() + level, levels.end(), same ? submesh.seen[level] : Append(triangles));
        }
        if (list.levels == &Submesh::seen) submesh.plain = submesh.seen;
    }
    indices.shrink_to_fit();  // they wait here until the device has them
}

IndexRange DetailLadder::Append(const Indices& triangles) {
    const IndexRange range{static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size())};
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    return range;
}

}  // namespace platform
