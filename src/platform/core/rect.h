#pragma once

#include "platform/core/math.h"

namespace platform {

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at these shares of the width and the height.
    Vec2 At(Vec2 shares) const { return min + Size() * shares; }
    Vec2 Nearest(Vec2 point) const { return glm::clamp(point, min, max); }
    /// The edges at `min` are inside, those at `max` are not.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Larger by `margin` on every side.
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    /// The part shared with `other`; of no size where the two do not meet.
    Rect Overlap(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
