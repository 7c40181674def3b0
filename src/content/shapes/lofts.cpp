// The builder's shapes that are skinned over rings of points.

#include <array>
#include <utility>

#include "content/shapes/mesh_builder.h"

namespace content {
namespace {

/// The quads between rings, each with its unit normal; zero where a quad has no area.
struct Facets {
    // Every ring needs as many points as the first, which alone sets the counts: 5 points give 5
    // columns when closed and 4 when open. `points` must stay declared before `columns`, whose
    // initialiser reads it.
    Facets(const std::vector<Path>& rings, bool closed)
        : points(rings[0].size()), columns(closed ? points : points - 1), rows(rings.size() - 1), closed(closed) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Path &near = rings[row], &far = rings[row + 1];
                const int next = (column + 1) % points;
                // Crossing the diagonals still gives a direction when two neighbouring corners
                // coincide, as at the tip of a cone, where the edges at one corner could give
                // zero.
                const Vec3 normal = Cross(far[next] - near[column], far[column] - near[next]);
                normals.push_back(SquaredLength(normal) > 1e-20f ? glm::normalize(normal) : Vec3{});
            }
        }
    }

    Vec3 Normal(int column, int row) const {
        // On a closed loft column -1 becomes the last one and column `columns` the first, so
        // smoothing carries on over the seam. Rows do not wrap; beyond the first or last there is
        // only the zero normal.
        if (closed) column = (column + columns) % columns;
        return column < 0 || column >= columns || row < 0 || row >= rows ? Vec3{} : normals[row * columns + column];
    }

    /// At a ring's point: the mean of the quads around it that lie within the crease angle of `facing`.
    Vec3 Smoothed(int column, int row, Vec3 facing, float creaseCosine) const {
        Vec3 sum{};
        for (int around = 0; around < 4; ++around)
            if (const Vec3 normal = Normal(column - around % 2, row - around / 2); Dot(normal, facing) >= creaseCosine)
                sum += normal;
        // The sum is not of unit length; Vertex normalises it. It can cancel out or stay empty,
        // and then the quad's own normal stands in, so a non-zero `facing` never gives a zero
        // result.
        return sum == Vec3{} ? facing : sum;
    }

    int points, columns, rows;
    bool closed;
    std::vector<Vec3> normals;
};

Vec3 Middle(const Path& ring) {
    Vec3 sum{};
    for (Vec3 point : ring) sum += point;
    return sum / float(ring.size());
}

bool FacesInwards(const std::vector<Path>& rings) {
    // Each ring's area vector, fanned out from its middle, is compared with the way to the next
    // ring. An anticlockwise ring in x-y followed by one at greater z adds a positive amount,
    // which means outwards.
    float outwards = 0;
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        const Path& ring = rings[row];
        const Vec3 middle = Middle(ring), onwards = Middle(rings[row + 1]) - middle;
        for (std::size_t i = 0; i < ring.size(); ++i)
            outwards += Dot(Cross(ring[i] - middle, ring[(i + 1) % ring.size()] - middle), onwards);
    }
    return outwards < 0;
}

// `x` and `y` need not be unit vectors: Lathe sizes a unit circle by making them as long as the
// radius.
Path Placed(const Outline& outline, Vec3 origin, Vec3 x, Vec3 y) {
    Path ring;
    for (Vec2 point : outline) ring.push_back(origin + x * point.x + y * point.y);
    return ring;
}

}  // namespace

MeshBuilder& MeshBuilder::Loft(const std::vector<Path>& rings, LoftStyle style) {
    if (rings.size() < 2 || rings[0].size() < 2) return *this;
    if (style.capped) {
        auto outward = rings;
        // Reversing the order of the rings, not their points, turns the whole skin over. The first
        // ring is then filled backwards and the last as it runs, so both caps face away from the
        // solid.
        if (FacesInwards(rings)) std::ranges::reverse(outward);
        Polygon({outward.front().rbegin(), outward.front().rend()}).Polygon(outward.back());
        // `capped` is off in this call, which ends the recursion. The caps have vertices of their
        // own, so their rims stay hard whatever the crease angle.
        return Loft(outward, {.closed = style.closed});
    }

    const Facets facets(rings, style.closed);
    // Holds the latest normal and vertex made at each place, so that neighbouring quads share a
    // vertex while their normals agree. A row has one place more than it has columns: a closed
    // ring's seam needs a second vertex with u = 1 at the position of u = 0.
    std::vector<std::pair<Vec3, std::uint32_t>> lastMade((facets.columns + 1) * rings.size());
    const auto corner = [&](int column, int row, Vec3 facing) {
        const Vec3 normal = facets.Smoothed(column, row, facing, creaseCosine);
        auto& made = lastMade[row * (facets.columns + 1) + column];
        const Vec2 uv{float(column) / facets.columns, float(row) / facets.rows};
        if (made.first != normal) made = {normal, Vertex(rings[row][column % facets.points], normal, uv)};
        return made.second;
    };
    for (int row = 0; row < facets.rows; ++row) {
        for (int column = 0; column < facets.columns; ++column) {
            const Vec3 facing = facets.Normal(column, row);
            // A quad without area has no direction to face. Its zero would also match the initial
            // entries of `lastMade` and yield index 0 with no vertex made.
            if (facing == Vec3{}) continue;
            const std::array at{corner(column, row, facing), corner(column + 1, row, facing),
                                corner(column + 1, row + 1, facing), corner(column, row + 1, facing)};
            // Where one end of the quad has shrunk to a point, as at a pole, one of the two
            // triangles has no area and is left out.
            if (mesh.vertices[at[0]] != mesh.vertices[at[1]]) Face(at[0], at[1], at[2]);
            if (mesh.vertices[at[2]] != mesh.vertices[at[3]]) Face(at[0], at[2], at[3]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Grid(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    // Both counts must be at least 1. With 4 columns a ring has 5 points, at u = 0, 0.25, 0.5,
    // 0.75 and 1.
    std::vector<Path> rings(rows + 1);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            rings[row].push_back(point(float(column) / columns, float(row) / rows));
    return Loft(rings, {.closed = false});
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, Vec3 origin, Vec3 axis) {
    const Quat turn = FromToRotation(kUp, axis);
    const Outline circle = Circle(1, sides);
    std::vector<Path> rings;
    // A profile point of radius 0 gives a ring whose points all coincide. A profile that starts
    // and ends on the axis therefore closes the solid without caps.
    for (Vec2 point : profile)
        rings.push_back(
            Placed(circle, origin + turn * kUp * point.y, turn * kForward * point.x, turn * kRight * point.x));
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float back, float front, float bevel) {
    const auto ring = [](const Outline& shape, float z) { return Placed(shape, kForward * z, kRight, kUp); };
    if (bevel <= 0) return Loft({ring(outline, back), ring(outline, front)}, {.capped = true});
    const Outline face = Inset(outline, bevel);
    // The bevel always steps from `back` towards `front`: 0 to 1 with a bevel of 0.1 puts rings at
    // 0, 0.1, 0.9 and 1, and 1 to 0 puts them at 1, 0.9, 0.1 and 0.
    const float step = bevel * Sign(front - back);
    return Loft({ring(face, back), ring(outline, back + step), ring(outline, front - step), ring(face, front)},
                {.capped = true});
}

MeshBuilder& MeshBuilder::ExtrudeAcross(const Outline& outline, float left, float right, float bevel) {
    // This frame swaps two axes and so mirrors; Face turns the triangles back. The variable has to
    // live until Extrude returns, as its end restores the transform.
    const auto swapped = At(Mat4{glm::mat3{kForward, kUp, kRight}});
    return Extrude(outline, left, right, bevel);
}

MeshBuilder& MeshBuilder::ExtrudeUp(const Outline& outline, float bottom, float top, float bevel) {
    const auto swapped = At(Mat4{glm::mat3{kRight, kForward, kUp}});
    return Extrude(outline, bottom, top, bevel);
}

MeshBuilder& MeshBuilder::Sweep(const Path& path, const Outline& section, bool loop, Vec3 up) {
    const int count = path.size();
    if (count < 2) return *this;
    const auto at = [&](int i) { return path[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Outline shape = section;
    // A looped sweep has no caps, so Loft does not check which way it faces. The section has to
    // run anticlockwise for the skin to face outwards.
    if (SignedArea(shape) < 0) std::ranges::reverse(shape);

    std::vector<Path> rings;
    for (int i = 0; i < count; ++i) {
        // The section is set square to the mean of the directions into and out of the point. `up`
        // comes from the previous frame, so the section turns gradually along a path that climbs
        // or rolls.
        const Quat frame = LookRotation(Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i)), up);
        up = frame * kUp;
        rings.push_back(Placed(shape, path[i], frame * kRight, up));
    }
    if (loop) rings.push_back(rings.front());
    return Loft(rings, {.capped = !loop});
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, int sides, bool loop) {
    // About 96 degrees, so even a tube of four sides, which meet at 90, is shaded as round. The
    // caller's crease is put back after the sweep.
    const float crease = std::exchange(creaseCosine, -0.1f);
    Sweep(path, Circle(radius, sides), loop);
    creaseCosine = crease;
    return *this;
}

}  // namespace content
