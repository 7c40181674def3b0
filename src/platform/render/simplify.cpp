#include "platform/render/simplify.h"

#include <utility>

#include <meshoptimizer.h>

namespace platform {
namespace {

template <class T>
void AddStream(std::vector<meshopt_Stream>& streams, const std::vector<T>& values, std::size_t vertexCount) {
    if (values.size() == vertexCount) streams.push_back({values.data(), sizeof(T), sizeof(T)});
}

/// Some of a mesh's triangles over vertices of their own, in which those that differ only in their normal are one.
/// Without that, every hard edge would be a seam that cannot be simplified away.
class Welded {
public:
    enum class Seams { Kept, OfColour, None };

    Welded(const Mesh& mesh, const Indices& source, Seams seams) : mesh(mesh), triangles(source.size()) {
        std::vector<meshopt_Stream> streams;
        const std::size_t count = mesh.vertices.size();
        AddStream(streams, mesh.vertices, count);
        if (seams == Seams::Kept) AddStream(streams, mesh.uvs, count);
        if (seams != Seams::None) AddStream(streams, mesh.colors, count);
        Indices remap(count);
        const std::size_t unique = meshopt_generateVertexRemapMulti(remap.data(), source.data(), source.size(), count,
                                                                    streams.data(), streams.size());
        meshopt_remapIndexBuffer(triangles.data(), source.data(), source.size(), remap.data());
        points.resize(unique);
        firstOriginal.assign(unique, kNone);
        nextOriginal.resize(count);
        for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
            if (remap[vertex] == kNone) continue;
            points[remap[vertex]] = mesh.vertices[vertex];
            nextOriginal[vertex] = std::exchange(firstOriginal[remap[vertex]], vertex);
        }
    }

    void Simplify(float error) {
        const float scale = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
        if (scale <= 0) return;
        triangles.resize(meshopt_simplify(triangles.data(), triangles.data(), triangles.size(), &points[0].x,
                                          points.size(), sizeof(Vec3), 0, error / scale, 0, nullptr));
    }

    /// The triangles over the mesh's own vertices, each corner with the normal that suits its face best.
    Indices Unwelded() const {
        Indices result;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
            for (std::size_t corner = i; corner < i + 3; ++corner)
                result.push_back(OriginalFacing(triangles[corner], Cross(b - a, c - a)));
        }
        meshopt_optimizeVertexCache(result.data(), result.data(), result.size(), mesh.vertices.size());
        return result;
    }

    /// The triangles over one of the mesh's vertices for each welded one.
    Indices Shared() const {
        Indices result(triangles.size());
        meshopt_optimizeVertexCache(result.data(), triangles.data(), triangles.size(), points.size());
        for (std::uint32_t& index : result) index = firstOriginal[index];
        return result;
    }

private:
    static constexpr std::uint32_t kNone = ~0u;

    std::uint32_t OriginalFacing(std::uint32_t point, Vec3 facing) const {
        std::uint32_t best = firstOriginal[point];
        if (mesh.normals.size() != mesh.vertices.size()) return best;
        for (std::uint32_t other = nextOriginal[best]; other != kNone; other = nextOriginal[other])
            if (Dot(mesh.normals[other], facing) > Dot(mesh.normals[best], facing)) best = other;
        return best;
    }

    const Mesh& mesh;
    Indices triangles;
    std::vector<Vec3> points;
    Indices firstOriginal;  ///< with `nextOriginal`, a chain of the mesh's vertices for each point
    Indices nextOriginal;
};

template <class T>
void KeepUsed(std::vector<T>& values, const Indices& remap, std::size_t used) {
    if (values.size() != remap.size()) return values.clear();
    meshopt_remapVertexBuffer(values.data(), values.data(), values.size(), sizeof(T), remap.data());
    values.resize(used);
}

}  // namespace

Indices SimplifiedTriangles(const Mesh& mesh, const Indices& triangles, float error) {
    if (triangles.empty()) return {};
    Welded welded(mesh, triangles, Welded::Seams::Kept);
    welded.Simplify(error);
    return welded.Unwelded();
}

Indices SimplifiedPlainTriangles(const Mesh& mesh, const Indices& triangles, float error) {
    if (triangles.empty()) return {};
    Welded welded(mesh, triangles, Welded::Seams::OfColour);
    welded.Simplify(error);
    return welded.Unwelded();
}

Indices SimplifiedOutline(const Mesh& mesh, const Indices& triangles, float error) {
    if (triangles.empty()) return {};
    Welded welded(mesh, triangles, Welded::Seams::None);
    welded.Simplify(error);
    return welded.Shared();
}

Indices DropUnusedVertices(Mesh& mesh) {
    Indices remap(mesh.vertices.size(), ~0u);
    std::uint32_t used = 0;
    for (Indices& submesh : mesh.submeshes) {
        for (std::uint32_t& index : submesh) {
            if (remap[index] == ~0u) remap[index] = used++;
            index = remap[index];
        }
    }
    KeepUsed(mesh.vertices, remap, used);
    KeepUsed(mesh.normals, remap, used);
    KeepUsed(mesh.uvs, remap, used);
    KeepUsed(mesh.colors, remap, used);
    return remap;
}

Mesh Simplified(const Mesh& mesh, float error) {
    Mesh result = mesh;
    for (Indices& submesh : result.submeshes) submesh = SimplifiedTriangles(mesh, submesh, error);
    DropUnusedVertices(result);
    result.Commit();
    return result;
}

}  // namespace platform
