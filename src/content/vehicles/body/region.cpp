/*
 * Builds the convex regions that sheets are cut with, as lists of planes that are positive inside.
 * Within makes one plane for each edge of an outline's hull, and Beyond and AboveLevel return
 * copies with one plane more, so that calls can be chained.
 */
#include "content/vehicles/body/region.h"

namespace content {
namespace {

/// Regions are this much larger than asked for, so that no plane runs exactly through a row of the skin, and two
/// regions that meet leave no sliver between them.
constexpr float kOverlap = 0.000137f;

}  // namespace

SkinPoint Between(const SkinPoint& a, const SkinPoint& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.level, b.level, t)};
}

Vec2 Flat(Projection view, Vec3 position) {
    return {view == Projection::Side ? position.z : position.x, view == Projection::Top ? position.z : position.y};
}

Vec3 Outwards(Projection view) {
    return view == Projection::Side    ? kRight
           : view == Projection::Top   ? kUp
           : view == Projection::Front ? kForward
                                       : -kForward;
}

Region Region::Within(Projection view, const Outline& outline, float height) {
    const Vec4 across{view == Projection::Side ? kForward : kRight, 0};
    const Vec4 up = height > 0 ? Vec4{0, 0, 0, height} : Vec4{view == Projection::Top ? kForward : kUp, 0};
    const Outline hull = ConvexHull(outline);
    // Fewer than three corners enclose nothing. Zero weights less an offset of 1 give -1
    // everywhere, so no point is inside, whereas an empty list would claim all of space.
    if (hull.size() < 3) return {{{Vec4{}, 1}}};

    Region region;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        // A quarter turn to the left points inwards on a hull that runs anticlockwise: an edge
        // along (1, 0) gets (0, 1).
        const Vec2 along = Normalized(hull[(i + 1) % hull.size()] - hull[i]), inward{-along.y, along.x};
        region.planes.push_back({across * inward.x + up * inward.y, glm::dot(inward, hull[i]) - kOverlap});
    }
    return region;
}

Region Region::Beyond(Vec3 direction, float distance) const {
    Region less = *this;
    less.planes.insert(less.planes.begin(), {Vec4{direction, 0}, distance - kOverlap});
    return less;
}

Region Region::AboveLevel(float level) const {
    Region less = *this;
    less.planes.insert(less.planes.begin(), {Vec4{0, 0, 0, 1}, level - kOverlap});
    return less;
}

}  // namespace content
