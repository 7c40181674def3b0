/*
 * Measures how far a point lies from segments and triangles, and answers quickly whether any
 * triangle of a set is within reach. The constructor files the triangles in `order` and lets Split
 * halve that list again and again, each box covering one stretch of it. Near then walks down from
 * box 0, passing over boxes that are out of reach, and leaves the triangle it found in `lastNear`
 * as the first guess for the next call.
 */
#include "platform/render/surface_distance.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint32_t kFewestSplit = 6;  ///< triangles in a box, below which it is not split

// On each axis one of the differences is positive outside the box and both are at most zero
// inside. For a box from 0 to 1 and a point at (3, 0.5, 0.5) this gives (2, 0, 0), so 4.
float SquaredDistanceToBox(Vec3 point, Vec3 min, Vec3 max) {
    return SquaredLength(glm::max(glm::max(min - point, point - max), Vec3{0}));
}

}  // namespace

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 edge = b - a;
    // The floor under the divisor covers a segment whose ends coincide: `along` becomes 0 and the
    // distance is that to `a`.
    const float along = Clamp01(Dot(point - a, edge) / std::max(Dot(edge, edge), 1e-20f));
    return Distance(point, a + edge * along);
}

float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const float area = SquaredLength(normal);
    const auto inside = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), normal) >= 0; };
    // A triangle without area has a zero normal, which would pass all three tests and then divide
    // zero by zero; it is measured by its edges instead.
    if (area > 0 && inside(a, b) && inside(b, c) && inside(c, a))
        return std::abs(Dot(point - a, normal)) / std::sqrt(area);
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

NearSurface::NearSurface(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& triangles)
    : points(points), triangles(triangles) {
    std::vector<Vec3> centers;
    // `order` holds the place of a triangle's first index, not its number: 0, 3, 6 and so on.
    // `centers` runs parallel to it, and Split must keep it so.
    for (std::uint32_t first = 0; first < triangles.size(); first += 3) {
        order.push_back(first);
        centers.push_back((points[triangles[first]] + points[triangles[first + 1]] + points[triangles[first + 2]]) /
                          3.f);
    }
    boxes.push_back({.count = std::uint32_t(order.size())});
    Split(0, centers);
}

void NearSurface::Split(std::uint32_t box, std::vector<Vec3>& centers) {
    // Copied out rather than held by reference, as `boxes` grows below and may move.
    const std::uint32_t first = boxes[box].first, count = boxes[box].count;
    Bounds bounds, middles;
    for (std::uint32_t i = first; i < first + count; ++i) {
        for (int corner = 0; corner < 3; ++corner) bounds.Encapsulate(points[triangles[order[i] + corner]]);
        middles.Encapsulate(centers[i]);
    }
    boxes[box].bounds = bounds;
    // Six triangles become three and three, so a split leaves no box with fewer than three.
    if (count < kFewestSplit) return;
    const Vec3 size = middles.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    // Parts the triangles, and their centres with them, at the middle one along the longest side of the centres' box.
    std::vector<std::uint32_t> ranks(count);
    for (std::uint32_t i = 0; i < count; ++i) ranks[i] = first + i;
    // Dividing by rank rather than by position halves the count even where all centres coincide,
    // so the recursion ends.
    std::ranges::nth_element(ranks, ranks.begin() + count / 2,
                             [&](std::uint32_t a, std::uint32_t b) { return centers[a][axis] < centers[b][axis]; });
    std::vector<std::uint32_t> sortedOrder(count);
    std::vector<Vec3> sortedCenters(count);
    for (std::uint32_t i = 0; i < count; ++i) sortedOrder[i] = order[ranks[i]], sortedCenters[i] = centers[ranks[i]];
    std::ranges::copy(sortedOrder, order.begin() + first);
    std::ranges::copy(sortedCenters, centers.begin() + first);

    const std::uint32_t half = count / 2, left = boxes.size();
    // A count of 0 marks a box of boxes. Both halves are added before either is split, which keeps
    // them side by side, so the first index is enough to find the two.
    boxes[box] = {bounds, 0, 0, left};
    boxes.push_back({.first = first, .count = half});
    boxes.push_back({.first = first + half, .count = count - half});
    Split(left, centers);
    Split(left + 1, centers);
}

bool NearSurface::Near(Vec3 point, float reach) const {
    // With no triangles, the guess below would read past the end of the indices.
    if (order.empty()) return false;
    if (NearTriangle(lastNear, point, reach)) return true;
    const float squared = reach * reach;
    // Each level leaves at most one more box waiting, and counts that halve from 32 bits run out
    // after some 32 levels, so 64 places are enough.
    std::uint32_t stack[64];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Box& box = boxes[stack[--depth]];
        if (box.count == 0) {
            // The nearer box is looked in first, as the point most often lies on the surface.
            const Bounds &left = boxes[box.inner].bounds, &right = boxes[box.inner + 1].bounds;
            const float toLeft = SquaredDistanceToBox(point, left.min, left.max),
                        toRight = SquaredDistanceToBox(point, right.min, right.max);
            const bool leftFirst = toLeft <= toRight;
            // The farther box is pushed first, so that the nearer one is taken off next.
            if (std::max(toLeft, toRight) <= squared) stack[depth++] = box.inner + (leftFirst ? 1 : 0);
            if (std::min(toLeft, toRight) <= squared) stack[depth++] = box.inner + (leftFirst ? 0 : 1);
            continue;
        }
        for (std::uint32_t i = box.first; i < box.first + box.count; ++i)
            if (NearTriangle(order[i], point, reach)) return lastNear = order[i], true;
    }
    return false;
}

bool NearSurface::NearTriangle(std::uint32_t first, Vec3 point, float reach) const {
    const Vec3 a = points[triangles[first]], b = points[triangles[first + 1]], c = points[triangles[first + 2]];
    return SquaredDistanceToBox(point, glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)) <= reach * reach &&
           DistanceToTriangle(point, a, b, c) <= reach;
}

}  // namespace platform
