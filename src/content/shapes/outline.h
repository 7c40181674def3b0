#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace content {

using namespace platform;

/// A flat figure or profile. A closed one may run either way round.
using Outline = std::vector<Vec2>;
/// A line through space.
using Path = std::vector<Vec3>;

/// These run anticlockwise (x right, y up) around the origin.
Outline Ellipse(Vec2 radii, int sides);
inline Outline Circle(float radius, int sides) { return Ellipse(Vec2{radius}, sides); }
Outline RoundedRectangle(Vec2 size, float radius, int steps = 3);

/// Cuts each corner with an arc of `steps` pieces that starts `reach` before it. An open line keeps its ends.
Outline Rounded(const Outline& corners, float reach, int steps = 3, bool closed = true);
Path Rounded(const Path& corners, float reach, int steps = 3, bool closed = false);
/// A smooth line through the points, with `steps` pieces between each two.
Path Spline(const Path& points, int steps = 4);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
/// The closed outline with every edge moved inwards by `distance`.
Outline Inset(const Outline& outline, float distance);
/// The smallest convex outline around the points, anticlockwise.
Outline ConvexHull(Outline points);
/// The part of a convex outline that lies to the left of the line from `a` to `b`.
Outline LeftOf(const Outline& outline, Vec2 a, Vec2 b);
/// Anticlockwise triangles, three indices each, that fill a closed outline, convex or not.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace content
