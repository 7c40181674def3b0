#pragma once

#include "content/shapes/outline.h"

namespace content {

/// A point of a body's skin.
struct SkinPoint {
    Vec3 position;
    Vec3 normal;
    float level = 0;  ///< how far up its volume it lies: 0 at the base, 1 on top
};

SkinPoint Between(const SkinPoint& a, const SkinPoint& b, float t);

/// A way to look at a body. Flat points are (z, y) from the right side, (x, y) from either end and (x, z) from above.
enum class Projection { Side, Front, Rear, Top };

Vec2 Flat(Projection view, Vec3 position);
/// From the body towards whoever looks.
Vec3 Outwards(Projection view);

/// A convex part of space, to cut a skin with. It starts as all of space.
struct Region {
    /// Keeps what is positive: a weighted sum of x, y, z and level, less an offset.
    struct Plane {
        Vec4 weights;
        float offset = 0;

        float At(const SkinPoint& point) const { return glm::dot(weights, Vec4{point.position, point.level}) - offset; }
    };

    /// All that a convex outline covers in a view, at any depth. With a `height`, the outline's y is the level times
    /// that height, so that its edges follow the belt and the roof.
    static Region Within(Projection view, const Outline& outline, float height = 0);
    /// Less all that is not further than `distance` along `direction`.
    Region Beyond(Vec3 direction, float distance) const;
    Region Between(Vec3 direction, float from, float to) const {
        return Beyond(direction, from).Beyond(-direction, -to);
    }
    Region AboveLevel(float level) const;

    std::vector<Plane> planes;
};

}  // namespace content
