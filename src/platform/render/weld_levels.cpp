// Simplifying the welded triangles, measured against the shape that they started as.

#include <array>
#include <numeric>

#include <meshoptimizer.h>

#include "platform/render/borders.h"
#include "platform/render/narrow_pieces.h"
#include "platform/render/weld.h"

namespace platform {
namespace {

constexpr std::uint32_t kNone = ~0u;
/// Targets, each half the last, with which a piece is simplified before it is left as it was.
constexpr int kAttempts = 2;
/// How much farther than the error a piece may stray, measured. The simplifier's own measure is a mean over the
/// planes that a point has gathered, by which the border of a strip may cut across a corner.
constexpr float kStraysBeyond = 3;
constexpr int kMostSteps = 4;  ///< along a side of a triangle that is measured

using Triangle = std::array<std::uint32_t, 3>;

/// The triangle's corners from the lowest, the same way round.
Triangle Rotated(const std::uint32_t* corners) {
    const int first = corners[0] < corners[1] ? (corners[0] < corners[2] ? 0 : 2) : (corners[1] < corners[2] ? 1 : 2);
    return {corners[first], corners[(first + 1) % 3], corners[(first + 2) % 3]};
}

}  // namespace

void Welded::Simplify(float error) {
    const float scale = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
    if (scale <= 0) return;
    // A strip no wider than the error goes, as the simplifier takes a solid no thicker than that down to nothing. It
    // is measured before the simplifier cuts across its curves.
    DropNarrowPieces(points, triangles, error / 2);
    Indices left = std::move(triangles);
    triangles.clear();
    // A piece that strays too far is tried again with a smaller target, and left as it was if it strays still.
    for (float target = error; !left.empty() && target > error / (1 << kAttempts); target /= 2) {
        Indices fewer(left.size());
        fewer.resize(meshopt_simplify(fewer.data(), left.data(), left.size(), &points[0].x, points.size(), sizeof(Vec3),
                                      0, target / scale, 0, nullptr));
        left = Stray(left, fewer, error * kStraysBeyond);
        triangles.insert(triangles.end(), fewer.begin(), fewer.end());
    }
    triangles.insert(triangles.end(), left.begin(), left.end());
}

Indices Welded::Stray(const Indices& before, Indices& after, float reach) const {
    // The simplifier joins points only along edges, so a piece of its result comes of one piece of what it was given.
    Indices pieceOf(points.size());
    std::iota(pieceOf.begin(), pieceOf.end(), 0);
    const auto root = [&](std::uint32_t point) { return RootOf(pieceOf, spots[point]); };
    for (std::size_t corner = 0; corner < before.size(); ++corner)
        pieceOf[root(before[corner])] = root(before[NextCorner(corner)]);
    // A triangle that the simplifier left as it was was measured for a smaller error before. Each one that it made
    // is measured at points no farther apart than the reach, which finds one that spans a gap or cuts a corner.
    std::vector<Triangle> kept;
    for (std::size_t i = 0; i < before.size(); i += 3) kept.push_back(Rotated(&before[i]));
    std::ranges::sort(kept);
    const auto strays = [&](const std::uint32_t* corners) {
        const Vec3 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
        const float longest = std::sqrt(std::max({SquaredLength(b - a), SquaredLength(c - b), SquaredLength(a - c)}));
        const int steps = std::clamp(static_cast<int>(std::ceil(longest / reach)), 2, kMostSteps);
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; i + j <= steps; ++j)
                if (i < steps && j < steps && i + j > 0 &&
                    !shape->Near(a + ((b - a) * float(i) + (c - a) * float(j)) / float(steps), reach))
                    return true;
        return false;
    };
    std::vector<bool> straying(points.size());
    for (std::size_t i = 0; i < after.size(); i += 3)
        if (!straying[root(after[i])] && !std::ranges::binary_search(kept, Rotated(&after[i])) && strays(&after[i]))
            straying[root(after[i])] = true;
    const auto split = [&](const Indices& from, bool stray) {
        Indices part;
        for (std::size_t i = 0; i < from.size(); i += 3)
            if (straying[root(from[i])] == stray) part.insert(part.end(), from.begin() + i, from.begin() + i + 3);
        return part;
    };
    after = split(after, false);
    return split(before, true);
}

void Welded::Remember() {
    shape = std::make_unique<NearSurface>(points, original = triangles);
    Indices remap(points.size()), first(points.size(), kNone);
    meshopt_generateVertexRemap(remap.data(), nullptr, points.size(), points.data(), points.size(), sizeof(Vec3));
    spots.resize(points.size());
    for (std::uint32_t point = 0; point < points.size(); ++point) {
        if (first[remap[point]] == kNone) first[remap[point]] = point;
        spots[point] = first[remap[point]];
    }
}

}  // namespace platform
