#include "platform/render/detail_ladder.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/core/parallel.h"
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

/// A ladder in the making, whose lists of triangles, the slow part, can be simplified side by side, those of one mesh
/// with those of others.
class DetailLadder::Making {
public:
    Making(const Mesh& mesh, bool simplify);

    std::size_t ListCount() const { return lists.size(); }
    /// How many indices the list has, so that the largest can start first.
    std::size_t ListSize(std::size_t list) const { return mesh->submeshes[lists[list].submesh].size(); }
    /// Different lists may be simplified at once.
    void Simplify(std::size_t list);
    /// Once every list is simplified.
    DetailLadder Made() &&;

private:
    struct List {
        std::size_t submesh;
        Welded::Seams seams;
        Levels Submesh::*levels;
        Steps steps;

        int FirstLevel() const { return seams == Welded::Seams::None ? kFirstOutlineLevel : 1; }
    };

    const Mesh* mesh;
    DetailLadder ladder;
    std::vector<List> lists;  ///< each plain one after the seen one of its submesh
};

DetailLadder::DetailLadder(const Mesh& mesh, bool simplify) {
    Making making(mesh, simplify);
    for (std::size_t list = 0; list < making.ListCount(); ++list) making.Simplify(list);
    *this = std::move(making).Made();
}

DetailLadder::Making::Making(const Mesh& mesh, bool simplify) : mesh(&mesh) {
    for (std::size_t i = 0; i < mesh.submeshes.size(); ++i) {
        Submesh& submesh = ladder.submeshes.emplace_back();
        submesh.seen.fill(ladder.Append(mesh.submeshes[i]));
        submesh.outline = submesh.plain = submesh.seen;
        if (!simplify || mesh.submeshes[i].size() < kFewestWorthSimplifying) continue;
        lists.push_back({i, Welded::Seams::Kept, &Submesh::seen});
        if (!mesh.uvs.empty()) lists.push_back({i, Welded::Seams::OfColour, &Submesh::plain});
        lists.push_back({i, Welded::Seams::None, &Submesh::outline});
    }
}

void DetailLadder::Making::Simplify(std::size_t index) {
    const auto weld = [&](const List& list) {
        return std::make_unique<Welded>(*mesh, mesh->submeshes[list.submesh], list.seams,
                                        kLevelErrors[list.FirstLevel()]);
    };
    List& list = lists[index];
    const std::unique_ptr<Welded> welded = weld(list);
    // A surface whose seams of texture coordinates are all seams of colour too has plain levels like the seen ones.
    if (list.levels == &Submesh::plain && welded->SameAs(*weld(lists[index - 1]))) return;
    list.steps = Descend(*welded, mesh->submeshes[list.submesh].size(), list.FirstLevel());
}

DetailLadder DetailLadder::Making::Made() && {
    for (const List& list : lists) {
        Submesh& submesh = ladder.submeshes[list.submesh];
        Levels& levels = submesh.*list.levels;
        // A plain level as large as the seen one is taken for the same.
        const bool plain = list.levels == &Submesh::plain;
        for (const auto& [level, triangles] : list.steps) {
            const bool same = plain && submesh.seen[level].count == triangles.size();
            std::fill(levels.begin() + level, levels.end(), same ? submesh.seen[level] : ladder.Append(triangles));
        }
        if (list.levels == &Submesh::seen) submesh.plain = submesh.seen;
    }
    lists = {};                      // freed on the thread that made them
    ladder.indices.shrink_to_fit();  // they wait here until the device has them
    return std::move(ladder);
}

std::vector<DetailLadder> LaddersOf(const std::vector<std::pair<const Mesh*, bool>>& meshes) {
    std::vector<DetailLadder::Making> makings;
    makings.reserve(meshes.size());
    std::vector<std::atomic<std::size_t>> left(meshes.size());
    std::vector<std::pair<std::size_t, std::size_t>> jobs;  ///< a making and one of its lists
    for (const auto& [mesh, simplify] : meshes) {
        const std::size_t index = makings.size();
        left[index] = makings.emplace_back(*mesh, simplify).ListCount();
        for (std::size_t list = 0; list < left[index]; ++list) jobs.emplace_back(index, list);
    }
    // The largest first, so that none is left to run alone at the end.
    std::ranges::stable_sort(jobs, std::greater{}, [&](auto job) { return makings[job.first].ListSize(job.second); });
    std::vector<DetailLadder> ladders(makings.size());
    const auto finish = [&](std::size_t index) { ladders[index] = std::move(makings[index]).Made(); };
    for (std::size_t index = 0; index < makings.size(); ++index)
        if (left[index] == 0) finish(index);
    // A ladder is finished on the thread that simplified its last list, which frees the lists there.
    ParallelFor(static_cast<int>(jobs.size()), [&](int i) {
        const auto [index, list] = jobs[i];
        makings[index].Simplify(list);
        if (--left[index] == 0) finish(index);
    });
    return ladders;
}

IndexRange DetailLadder::Append(const Indices& triangles) {
    const IndexRange range{static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size())};
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    return range;
}

}  // namespace platform
