/*
 * Builds keyframe curves from points and evaluates them as weighted cubic Bezier spans. Weights
 * bend time as well as value, so Evaluate first finds the parameter for the given time and then
 * takes the value there.
 */
#include "platform/core/curve.h"

namespace platform {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * (u * a + 3 * t * b) + t * t * (3 * u * c + t * d);
}

/// The parameter at which a span's Bezier curve has covered `share` of the span's time.
float ParameterAt(float share, float outWeight, float inWeight) {
    // With both weights at a third, the time controls are evenly spaced and time equals the
    // parameter, so no search is needed.
    if (outWeight == 1 / 3.f && inWeight == 1 / 3.f) return share;
    float low = 0, high = 1;
    // Weights within 0..1 keep time from running backwards, which the bisection relies on. Twenty
    // halvings leave an interval of about a millionth.
    for (int halving = 0; halving < 20; ++halving) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (Vec2 point : points) {
        Keyframe key{point.x, point.y};
        // Points that share a time get no slope, which avoids a division by zero and leaves a
        // jump.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Keyframe& previous = curve.keys.back();
            key.inTangent = previous.outTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Keyframe& key = curve.keys[i];
        // The harmonic mean of the two slopes is never steep enough to overshoot.
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 1.5. Opposite signs or a flat side give 0, so a peak stays at its
        // point.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so the span below is above zero, and at a jump the
    // later key's value counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float outWeight = Clamp01(from.outWeight), inWeight = Clamp01(to.inWeight);
    return Bezier(from.value, from.value + from.outTangent * outWeight * span,
                  to.value - to.inTangent * inWeight * span, to.value,
                  ParameterAt((time - from.time) / span, outWeight, inWeight));
}

}  // namespace platform
