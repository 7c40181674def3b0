/*
 * Turns positions, normals and indices into one growing mesh under a shared state of transform,
 * tint, submesh and crease. Shapes end in Vertex, which applies the transform and tint, and Face,
 * which picks the submesh and corrects the winding in mirrored frames. Frames nest through At,
 * whose scopes must end in the reverse of the order they were made. Finish hands over the mesh but
 * leaves the rest of the state as it was.
 */
#include "content/shapes/mesh_builder.h"

#include <utility>

namespace content {

MeshBuilder& MeshBuilder::Tint(Color value) {
    tint = value;
    return *this;
}

MeshBuilder& MeshBuilder::Use(int index, Color value) {
    submesh = index;
    return Tint(value);
}

MeshBuilder& MeshBuilder::Crease(float degrees) {
    creaseCosine = std::cos(Radians(degrees));
    return *this;
}

void MeshBuilder::SetTransform(const Mat4& value) {
    transform = value;
    // The inverse transpose keeps normals square to a surface scaled unevenly. With x doubled, a
    // normal of (1, 1, 0) becomes (0.5, 1, 0). A scale of zero has no inverse.
    normalTransform = glm::transpose(glm::inverse(glm::mat3{value}));
    mirrored = glm::determinant(glm::mat3{value}) < 0;
}

MeshBuilder::Scope MeshBuilder::At(const Mat4& frame) {
    const Mat4 outer = transform;
    // `frame` acts on points first and the outer transform after it, so positions inside a scope
    // are local to it.
    SetTransform(outer * frame);
    return {*this, outer};
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& build) {
    // `build` may change the submesh and tint, so the second run is given the ones the first began
    // with.
    const auto [firstSubmesh, firstTint] = std::pair{submesh, tint};
    build();
    const auto other = At({}, {}, {-1, 1, 1});
    Use(firstSubmesh, firstTint);
    build();
    return *this;
}

MeshBuilder& MeshBuilder::Around(Vec3 axis, int count, const std::function<void()>& build) {
    for (int i = 0; i < count; ++i) {
        // Four runs turn by 0, 90, 180 and 270 degrees. Only the transform is put back between
        // runs; a tint or submesh set in one carries over into the next.
        const auto turned = At({}, AngleAxis(360.f * i / count, axis));
        build();
    }
    return *this;
}

std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    // Callers may pass a normal of any length. One that is practically zero becomes `kUp`.
    normal = normalTransform * normal;
    mesh.vertices.push_back(transform * Vec4{position, 1});
    mesh.normals.push_back(SquaredLength(normal) > 1e-30f ? glm::normalize(normal) : kUp);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(tint);
    return mesh.vertices.size() - 1;
}

void MeshBuilder::Face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Using submesh 3 first also creates lists 0 to 2, empty.
    if (mesh.submeshes.size() <= submesh) mesh.submeshes.resize(submesh + 1);
    if (mirrored) std::swap(b, c);
    mesh.submeshes[submesh].insert(mesh.submeshes[submesh].end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = Cross(c - a, d - b);
    const std::uint32_t first = Vertex(a, normal, {0, 0});
    Vertex(b, normal, {1, 0});
    Vertex(c, normal, {1, 1});
    Vertex(d, normal, {0, 1});
    Face(first, first + 1, first + 2);
    Face(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Path& corners) {
    // Adding the fan's cross products lets the triangles outside a concave figure cancel out.
    // Fewer than three corners leave zero, and nothing is added.
    Vec3 normal{};
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (SquaredLength(normal) < 1e-20f) return *this;

    // With the normal turned onto z, the figure runs anticlockwise in x-y, so the triangles keep
    // the side it faces. The flat points also serve as texture coordinates, in units of length and
    // not 0..1.
    const Quat flatten = Inverse(FromToRotation(kForward, glm::normalize(normal)));
    const std::uint32_t first = mesh.vertices.size();
    Outline flat;
    for (Vec3 corner : corners) Vertex(corner, normal, flat.emplace_back(flatten * corner));
    const auto indices = Triangulate(flat);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        Face(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other, bool keepSubmeshes) {
    const std::uint32_t first = mesh.vertices.size();
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        Vertex(other.vertices[i], other.normals[i], other.uvs.empty() ? Vec2{} : other.uvs[i]);
        if (!other.colors.empty()) mesh.colors.back() = tint * other.colors[i];
    }
    // Face reads the submesh from the member, so it is changed for each list and put back at the
    // end.
    const std::size_t current = submesh;
    for (std::size_t list = 0; list < other.submeshes.size(); ++list) {
        if (keepSubmeshes) submesh = list;
        const auto& indices = other.submeshes[list];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            Face(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    submesh = current;
    return *this;
}

MeshPtr MeshBuilder::Finish(int submeshes) {
    if (int(mesh.submeshes.size()) < submeshes) mesh.submeshes.resize(submeshes);
    mesh.ShrinkToFit();
    mesh.Commit();
    return std::make_shared<Mesh>(std::exchange(mesh, {}));
}

}  // namespace content
