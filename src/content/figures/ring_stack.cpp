/*
 * Builds a rounded solid from a few level rings read from data. The constructor checks the rings
 * and refines centres and radii alike, so one index means the same ring in both. Rings and Front
 * then use the same outline formula, so a point placed by Front lies on the surface, apart from
 * the flat facets of the mesh.
 */
#include "content/figures/ring_stack.h"

#include <array>

#include "platform/core/curve.h"

namespace content {
namespace {

constexpr int kStepsBetweenRings = 2;

/// Adds a point between each two, on a curve through them that never overshoots.
Path Refined(const Path& points) {
    std::array<std::vector<Vec2>, 3> axes;
    // The ring's number serves as the curve's time, so the rings may be unevenly spaced in height.
    for (int i = 0; i < std::ssize(points); ++i)
        for (int axis = 0; axis < 3; ++axis) axes[axis].emplace_back(i, points[i][axis]);
    const Curve x = Curve::Smooth(axes[0]), y = Curve::Smooth(axes[1]), z = Curve::Smooth(axes[2]);
    Path refined;
    // Five rings become 4 * 2 + 1 = 9, and the given ones stay unchanged at the even steps.
    for (int step = 0; step <= (std::ssize(points) - 1) * kStepsBetweenRings; ++step) {
        const float along = static_cast<float>(step) / kStepsBetweenRings;
        refined.emplace_back(x.Evaluate(along), y.Evaluate(along), z.Evaluate(along));
    }
    return refined;
}

}  // namespace

// An exponent of 2 gives ellipses, and a larger one squarer rings.
RingStack::RingStack(const DataNode& piece) : exponent(piece["square"].FloatOr(2)) {
    for (const DataNode& ring : piece["stack"].Items()) {
        const std::vector<float> numbers = ring.Floats();
        if (numbers.size() != 5) ring.Fail("a ring is [x, y, z, half width, half depth]");
        centers.emplace_back(numbers[0], numbers[1], numbers[2]);
        radii.emplace_back(numbers[3], 0, numbers[4]);
    }
    if (centers.size() < 2) piece["stack"].Fail("needs two rings or more");
    centers = Refined(centers);
    radii = Refined(radii);
}

std::vector<Path> RingStack::Rings(int sides) const {
    // Pushes the corners out: with an exponent of 4, 0.707 becomes 0.841, while 0 and 1 stay. The
    // sign is put back afterwards, as a fractional power of a negative number is NaN.
    const auto squared = [&](float value) { return std::copysign(std::pow(std::abs(value), 2 / exponent), value); };
    std::vector<Path> rings(centers.size());
    for (Vec2 point : Circle(1, sides)) {
        const Vec3 outwards{squared(point.y), 0, squared(point.x)};
        for (std::size_t i = 0; i < rings.size(); ++i) rings[i].push_back(centers[i] + outwards * radii[i]);
    }
    return rings;
}

float RingStack::Front(Vec2 point) const {
    // Starts at 1 and stops at the last ring, so there is always a ring below to blend from.
    std::size_t above = 1;
    while (above + 1 < centers.size() && centers[above].y < point.y) ++above;
    const float share = InverseLerp(centers[above - 1].y, centers[above].y, point.y);
    const Vec3 center = Lerp(centers[above - 1], centers[above], share);
    const Vec3 radius = Lerp(radii[above - 1], radii[above], share);
    const float across = InverseLerp(0, radius.x, std::abs(point.x - center.x));
    // Solves the outline for depth: with an exponent of 2 and 0.6 of the way across, the front is
    // at 0.8 of the half depth.
    return center.z + radius.z * std::pow(1 - std::pow(across, exponent), 1 / exponent);
}

}  // namespace content
