/*
 * Does the interpolation, angle, rotation and box arithmetic behind the declarations in the
 * header. Scalar and vector overloads share a few templates, so both follow the same formulas. A
 * direction too short to normalise becomes the exact zero vector, and the rotation builders test
 * for that zero to fall back to the identity or to another axis. Angles pass through DeltaAngle or
 * Wrap, which keep turns short and results in one range.
 */
#include "platform/core/math.h"

#include <glm/vector_relational.hpp>

namespace platform {
namespace {

constexpr float kNoLength = 1e-5f;

template <class V>
V Unit(V v) {
    const float length = glm::length(v);
    return length > kNoLength ? v / length : V{};
}

template <class V>
V Limited(V v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

// Steps a critically damped spring by its closed formula, so a long frame cannot make it blow up.
// From offset 1 at rest, with smoothTime 1 and deltaTime 0.5: omega is 2, decay 0.368 and drive 1,
// which leaves an offset of 0.736 and a velocity of -0.736. The floor under smoothTime keeps omega
// finite at zero.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = current - target;
    const V drive = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drive) * decay;
    return target + (offset + drive) * decay;
}

// Expects a unit vector. Close to vertical it crosses with kForward instead of kUp, since the
// cross product of nearly parallel vectors is too short to normalise.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number: 1000000 and 1000001 pass, 0 and 0.0000001 do
    // not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    // Floor rounds down for negatives too: -30 in 360 gives -30 + 360 = 330. A tiny negative value
    // can round up to `length` itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// For value 7 and length 5, Wrap gives 7 of 10, which is 2 from the middle, so the result is 3.
float PingPong(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 becomes 20. A half turn can come out with either sign,
    // so -180 is made 180.
    const float turn = std::remainder(to - from, 360.f);
    return turn == -180 ? 180 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the nearest equivalent of `target`, so the result is not wrapped: from 350 towards
    // 10 it heads for 370.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Limited(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Limited(v, maxLength); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    if (SquaredLength(a) * SquaredLength(b) == 0) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

// The axis decides only the sign; the size is the full angle between the vectors, not the angle
// seen along the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

// Reads the angles off the turned axes. Pitch is measured against a level that is never negative,
// so it stays within 90 degrees of level before wrapping: Euler(100, 0, 0) comes back as (80, 180,
// 180), the same rotation.
Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {Wrap(Degrees(pitch), 360), Wrap(Degrees(yaw), 360), Wrap(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is zero or lies along `forward`, so any sideways axis will do. The true up is then
    // rebuilt from the other two, which keeps the axes square when `up` leans.
    if (right == Vec3{}) right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors have no cross product; a half turn still needs some axis
    // square to `from`.
    return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so `b` is negated when it lies on the
    // far side, and the blend takes the short way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w picks the shorter of the two ways round, which keeps the result within
    // 0..180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

// A point is tested as a box of no size, so points on the faces count as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    // Absolute axes give the furthest reach on each world axis without visiting the corners: a 2 x
    // 4 x 6 box turned 90 degrees about y becomes 6 x 4 x 2.
    const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return Around(matrix * Vec4{Center(), 1}, reach * Size());
}

}  // namespace platform
