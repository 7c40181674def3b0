/*
 * Simplifies meshes by handing each set of triangles to Welded, then packs the vertex arrays down
 * to what is still used. Simplified triangles index the original vertices, so packing is a
 * separate last step.
 */
#include "platform/render/simplify.h"

#include <meshoptimizer.h>

#include "platform/render/weld.h"

namespace platform {
namespace {

Indices Simplified(const Mesh& mesh, const Indices& triangles, Welded::Seams seams, float error) {
    if (triangles.empty()) return {};
    Welded welded(mesh, triangles, seams, error);
    welded.Simplify(error);
    return welded.Triangles();
}

template <class T>
void KeepUsed(std::vector<T>& values, const Indices& remap, std::size_t used) {
    // An array that does not have one value per vertex, such as absent colours, is emptied, since
    // the remap could not be applied to it.
    if (values.size() != remap.size()) return values.clear();
    meshopt_remapVertexBuffer(values.data(), values.data(), values.size(), sizeof(T), remap.data());
    values.resize(used);
}

}  // namespace

Indices SimplifiedPlainTriangles(const Mesh& mesh, const Indices& triangles, float error) {
    return Simplified(mesh, triangles, Welded::Seams::OfColour, error);
}

Indices DropUnusedVertices(Mesh& mesh) {
    Indices remap(mesh.vertices.size(), ~0u);
    std::uint32_t used = 0;
    for (Indices& submesh : mesh.submeshes) {
        for (std::uint32_t& index : submesh) {
            // Numbers are given at first sight across all submeshes: indices 7, 3, 7 become 0, 1,
            // 0.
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
    // Reads from the untouched `mesh`. Vertices may be dropped only after this loop, as the
    // submeshes share them.
    for (Indices& submesh : result.submeshes) submesh = Simplified(mesh, submesh, Welded::Seams::Kept, error);
    DropUnusedVertices(result);
    result.Commit();
    return result;
}

}  // namespace platform
