/*
 * Makes and reshapes flat figures and lines for the mesh builder. Nearly all the tests of side and
 * direction rest on Turn, which is positive when three points turn left. Functions that depend on
 * the direction of a closed outline take the sign of its area first, so callers may pass either.
 * The results are new lists, and a closed outline does not repeat its first point at the end.
 */
#include "content/shapes/outline.h"

#include <numeric>

namespace content {
namespace {

// Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and 0 means the points
// lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Each rounded corner becomes `steps` + 1 points on a quadratic curve that the corner pulls on, so
// a rectangle with 3 steps has 16 points. With fewer than one step the corners are copied.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& corners, float reach, int steps, bool closed) {
    std::vector<Point> line;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        if (steps < 1 || (!closed && (i == 0 || i + 1 == count))) {
            line.push_back(corner);
            continue;
        }
        // Stopping at 0.49 of the edge keeps the curves at its two ends apart: on an edge of
        // length 1, a reach of 0.6 gives curves that start at 0.49 and 0.51.
        const auto towards = [&](Point other) { return corner + ClampLength(Point{(other - corner) * 0.49f}, reach); };
        const Point from = towards(corners[(i + count - 1) % count]), to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            line.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return line;
}

bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               // Corners are compared by position, not index, so another corner at the same place
               // as a, b or c does not block the ear. A point on the triangle's edge does.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

Outline Ellipse(Vec2 radii, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * side / sides;
        outline.push_back(radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int steps) {
    const Vec2 half = size * 0.5f;
    return Rounded(Outline{half, {-half.x, half.y}, -half, {half.x, -half.y}}, radius, steps);
}

Outline Rounded(const Outline& corners, float reach, int steps, bool closed) {
    return RoundCorners(corners, reach, steps, closed);
}

Path Rounded(const Path& corners, float reach, int steps, bool closed) {
    return RoundCorners(corners, reach, steps, closed);
}

Path Spline(const Path& points, int steps) {
    if (points.size() < 3) return points;
    Path line;
    const int last = int(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        // Each piece stops short of its last point, which the next piece starts with. Five points
        // and 4 steps give 4 * 4 + 1 = 17.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            line.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    line.push_back(points.back());
    return line;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const std::size_t count = outline.size();
    distance *= Sign(SignedArea(outline));
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // On a square corner the mitre moves the point by `distance` along both edges: (1, 0) of
        // an anticlockwise unit square goes to (0.9, 0.1) for 0.1. The floor of 0.2 limits the
        // shift at sharp spikes to about 3.2 distances. Each point yields one point, as Extrude
        // needs to join the rings.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
        inset.push_back(outline[i] + Vec2{-mitre.y, mitre.x} * distance);
    }
    return inset;
}

Outline ConvexHull(Outline points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });
    Outline hull;
    for (int pass = 0; pass < 2 && !points.empty(); ++pass) {
        // The first pass makes the lower side, the second the upper side over the reversed points.
        // `start` stops the second from removing points of the first.
        const std::size_t start = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull.end()[-2], hull.back(), point) <= 1e-7f) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a pass is the first of the next. A single point therefore leaves an
        // empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline LeftOf(const Outline& outline, Vec2 a, Vec2 b) {
    Outline part;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float before = Turn(a, b, from), after = Turn(a, b, to);
        if (before >= 0) part.push_back(from);
        // With 3 before and -1 after, the cut lies 3/4 of the way along the edge. A corner exactly
        // on the line gives a product of 0 and is not added twice.
        if (before * after < 0) part.push_back(Lerp(from, to, before / (before - after)));
    }
    return part;
}

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Only the order of the indices is reversed; they still refer to the outline as it was passed
    // in.
    if (SignedArea(outline) < 0) std::ranges::reverse(left);
    // Cuts off one ear at a time. `misses` counts the corners tried since the last cut; after a
    // full round without an ear the loop ends with the triangles found so far.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        if (IsEar(outline, left, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at, ++misses;
        }
    }
    return triangles;
}

}  // namespace content
