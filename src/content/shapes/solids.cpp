// The builder's boxes and round solids.

#include <array>
#include <utility>

#include "content/shapes/mesh_builder.h"

namespace content {
namespace {

/// The two directions across each face of a box; their cross product points out of it.
constexpr std::array<std::pair<Vec3, Vec3>, 6> kFaces{{{{-1, 0, 0}, {0, -1, 0}},
                                                       {{1, 0, 0}, {0, -1, 0}},
                                                       {{0, 0, 1}, {0, -1, 0}},
                                                       {{0, 0, -1}, {0, -1, 0}},
                                                       {{1, 0, 0}, {0, 0, -1}},
                                                       {{1, 0, 0}, {0, 0, 1}}}};

/// Adds the points of an arc around (0, height); angles are from the horizontal.
void AddArc(Outline& profile, float radius, float height, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(from, to, float(step) / steps));
        // Rounding can put the cosine at 90 degrees just below zero. Clamping it makes the pole's
        // radius exactly 0, so that its ring is a single point and Loft can leave out the empty
        // triangles.
        profile.push_back({std::max(0.f, radius * std::cos(angle)), height + radius * std::sin(angle)});
    }
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Quat rotation) {
    const auto corner = [&](Vec3 unit) { return center + rotation * (unit * size * 0.5f); };
    for (const auto& [u, v] : kFaces) {
        // Each face gets four vertices of its own, which keeps the box's edges hard. Going round
        // by u and then v makes the quad face along `out`.
        const Vec3 out = Cross(u, v);
        Quad(corner(out - u - v), corner(out + u - v), corner(out + u + v), corner(out - u + v));
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, Quat rotation, int steps) {
    // The radius is at most half the shortest side, so the core never gets a negative size. At
    // that limit the core is flat in that direction.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - radius;
    const int lines = 2 * steps + 2;
    const auto side = [&](int line) { return line > steps ? 1.f : -1.f; };
    // The normals lean from -45 degrees to upright on one side and from upright to 45 on the
    // other. One step gives tangents of -1, 0, 0 and 1: the middle strip is flat and the outer two
    // reach halfway round the edges, where the next face meets them with the same normals. `steps`
    // must be at least 1, as this divides by it.
    const auto lean = [&](int line) {
        return std::tan(kPi / 4 * (line > steps ? line - steps - 1 : line - steps) / steps);
    };
    for (const auto& [u, v] : kFaces) {
        const Vec3 out = Cross(u, v);
        for (int row = 0; row < lines; ++row) {
            for (int column = 0; column < lines; ++column) {
                const Vec3 normal = glm::normalize(out + u * lean(column) + v * lean(row));
                const Vec3 point = (out + u * side(column) + v * side(row)) * core + normal * radius;
                const Vec2 uv = Vec2{Dot(point / size, u), Dot(point / size, v)} + 0.5f;
                const std::uint32_t last = Vertex(center + rotation * point, rotation * normal, uv);
                // The first row and column only lay down vertices. After that, with 4 lines, the
                // quad's other corners are at `last` - 1, - 4 and - 5.
                if (row == 0 || column == 0) continue;
                Face(last - lines - 1, last - lines, last);
                Face(last - lines - 1, last, last - 1);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // A cosine of 0.4 is about 66 degrees: six sides, which meet at 60, are shaded as round, while
    // a cylinder's rims at 90 stay hard. A wider crease set by the caller is kept.
    const float length = Distance(from, to), crease = std::exchange(creaseCosine, std::min(creaseCosine, 0.4f));
    // The profile leaves the axis and returns to it, so the ends are filled too. A radius of 0
    // makes that end's quads empty, and Loft skips them.
    Lathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides, from, to - from);
    creaseCosine = crease;
    return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // A unit sphere is stretched by the frame, which also corrects its normals, so no radius may
    // be 0.
    const auto stretched = At(center, {}, radii);
    return Capsule({}, {}, 1, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    Outline profile;
    // Steps for a quarter turn, to match the sides around: 12 sides give 3 steps of 30 degrees.
    const int steps = std::max(2, (sides + 2) / 4);
    AddArc(profile, radius, 0, -90, 0, steps);
    // Without a straight part both arcs would add the equator. The empty row between the two would
    // stop the smoothing there and show as a line.
    if (from == to) profile.pop_back();
    AddArc(profile, radius, Distance(from, to), 0, 90, steps);
    const float crease = std::exchange(creaseCosine, -0.1f);
    // Two equal ends give no direction, so the axis falls back to `kUp`.
    Lathe(profile, sides, from, from == to ? kUp : to - from);
    creaseCosine = crease;
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides, int tubeSides) {
    Path ring;
    // The ring lies flat in x-z, square to the `up` that Tube starts with; the frame then tilts it
    // onto `axis`.
    for (Vec2 point : Circle(radius, sides)) ring.push_back({point.x, 0, point.y});
    const auto turned = At(center, FromToRotation(kUp, axis));
    return Tube(ring, thickness, tubeSides, true);
}

}  // namespace content
