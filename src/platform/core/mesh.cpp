/*
 * Derives a mesh's bounds, normals and triangle count from its lists. RecalculateNormals does not
 * raise `revision`, so Commit has to follow it for holders of a copy to notice.
 */
#include "platform/core/mesh.h"

namespace platform {

void Mesh::Commit() {
    bounds = {};
    for (Vec3 vertex : vertices) bounds.Encapsulate(vertex);
    ++revision;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
            // Not normalised: its length is twice the triangle's area, so larger triangles count
            // for more in a shared normal.
            const Vec3 weighted = Cross(b - a, c - a);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += weighted;
        }
    }
    // The sums of tiny triangles are too short for Normalized.
    for (Vec3& normal : normals) normal = SquaredLength(normal) > 1e-30f ? glm::normalize(normal) : kUp;
}

void Mesh::ShrinkToFit() {
    vertices.shrink_to_fit();
    normals.shrink_to_fit();
    uvs.shrink_to_fit();
    colors.shrink_to_fit();
    for (auto& indices : submeshes) indices.shrink_to_fit();
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size() / 3;
    return count;
}

}  // namespace platform
