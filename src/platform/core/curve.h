#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;       ///< slope on arriving
    float outTangent = 0;      ///< slope on leaving
    float inWeight = 1 / 3.f;  ///< how far the tangent reaches, as a share of the span
    float outWeight = 1 / 3.f;
};

/// A value over time through keyframes in rising order. It holds its end values beyond them, and is 0 with none.
struct Curve {
    std::vector<Keyframe> keys;

    /// Straight lines through the (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth line through the points that never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve Constant(float value) { return {{{0, value}}}; }

    float Evaluate(float time) const;
};

}  // namespace platform
