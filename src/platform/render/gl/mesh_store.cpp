#include "platform/render/gl/mesh_store.h"

#include <string_view>
#include <utility>

#include "platform/core/parallel.h"
#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    VertexColor color;
};

std::size_t TopologyOf(const Mesh& mesh) {
    std::size_t hash = mesh.vertices.size();
    for (const Indices& indices : mesh.submeshes)
        hash = hash * 31 +
               std::hash<std::string_view>{}({reinterpret_cast<const char*>(indices.data()), indices.size() * 4});
    return hash;
}

/// Denting and bending move the vertices only, and so keep the ladder.
void RefreshLadder(const MeshRenderer& renderer, DeviceMesh& copy) {
    const std::size_t topology = TopologyOf(*renderer.mesh);
    if (std::exchange(copy.topology, topology) != topology)
        copy.ladder = DetailLadder(*renderer.mesh, renderer.simplify);
}

std::vector<Vertex> Interleaved(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
                       i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{},
                       i < mesh.colors.size() ? mesh.colors[i] : VertexColor{}};
    }
    return vertices;
}

void Upload(const Mesh& mesh, DeviceMesh& copy) {
    glBindVertexArray(copy.layout);
    Fill(GL_ARRAY_BUFFER, copy.vertices, Interleaved(mesh), copy.revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    PointAttribute(kPositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kNormalAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(kModelAttribute + column, 1);
    if (!copy.ladder.indices.empty())
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::exchange(copy.ladder.indices, {}), GL_STATIC_DRAW);
    copy.revision = mesh.revision;
}

}  // namespace

void MeshStore::BeginFrame(const std::vector<MeshRenderer*>& renderers) {
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    std::vector<std::pair<const MeshRenderer*, DeviceMesh*>> fresh;
    for (auto& [mesh, copy] : copies) copy.bent = false;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        const auto [entry, isNew] = copies.try_emplace(renderer->mesh.get());
        if (!isNew) continue;
        entry->second.source = renderer->mesh;
        fresh.emplace_back(renderer, &entry->second);
    }
    if (!fresh.empty()) ParallelFor(fresh.size(), [&](int i) { RefreshLadder(*fresh[i].first, *fresh[i].second); });
}

const DeviceMesh& MeshStore::CopyFor(MeshRenderer& renderer) {
    DeviceMesh& copy = copies[renderer.mesh.get()];
    if (copy.source.expired()) copy.source = renderer.mesh;  // a mesh first taken up in this frame
    if (!std::exchange(copy.bent, true)) renderer.Bend();
    if (copy.revision != renderer.mesh->revision) {
        RefreshLadder(renderer, copy);
        Upload(*renderer.mesh, copy);
    }
    return copy;
}

}  // namespace platform
