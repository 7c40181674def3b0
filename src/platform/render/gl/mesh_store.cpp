#include "platform/render/gl/mesh_store.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

/// A vertex as the device takes it, with its normal in ten bits an axis. Texture coordinates come only with a mesh that
/// has them; the rest read (0, 0).
struct Vertex {
    Vec3 position;
    std::uint32_t normal;
    VertexColor color;
};
struct TexturedVertex {
    Vec3 position;
    std::uint32_t normal;
    VertexColor color;
    Vec2 uv;
};

std::uint32_t PackedNormal(Vec3 normal) {
    const auto axis = [](float value) {
        const float scaled = std::clamp(value, -1.f, 1.f) * 511;
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled + (scaled < 0 ? -0.5f : 0.5f))) & 0x3FF;
    };
    return axis(normal.x) | axis(normal.y) << 10 | axis(normal.z) << 20;
}

bool HasUvs(const Mesh& mesh) {
    return mesh.uvs.size() == mesh.vertices.size() &&
           std::ranges::any_of(mesh.uvs, [](Vec2 uv) { return uv != Vec2{}; });
}

/// Into the same room each time, as a bent person is sent again in every frame; the room for a large mesh is let go.
template <class Packed>
std::vector<Packed>& Interleaved(const Mesh& mesh) {
    static std::vector<Packed> vertices;
    vertices.resize(mesh.vertices.size());
    const VertexColor white;
    const bool coloured = mesh.colors.size() == mesh.vertices.size(),
               withNormals = mesh.normals.size() == vertices.size();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Packed& vertex = vertices[i];
        vertex.position = mesh.vertices[i];
        vertex.normal = PackedNormal(withNormals ? mesh.normals[i] : kUp);
        vertex.color = coloured ? mesh.colors[i] : white;
        if constexpr (std::is_same_v<Packed, TexturedVertex>) vertex.uv = mesh.uvs[i];
    }
    return vertices;
}

template <class Packed>
void PointVertices(GLuint buffer, const Mesh& mesh, GLenum usage) {
    constexpr std::size_t kKept = 1 << 13;  // vertices, more than a person has
    std::vector<Packed>& vertices = Interleaved<Packed>(mesh);
    Fill(GL_ARRAY_BUFFER, buffer, vertices, usage);
    if (vertices.size() > kKept) vertices = {};
    PointAttribute(kPositionAttribute, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, position));
    PointAttribute(kNormalAttribute, 4, GL_INT_2_10_10_10_REV, sizeof(Packed), offsetof(Packed, normal));
    PointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, color));
    if constexpr (std::is_same_v<Packed, TexturedVertex>)
        PointAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Packed), offsetof(Packed, uv));
    else
        glDisableVertexAttribArray(kUvAttribute);
}

void LetGo(Mesh& mesh) { mesh = Mesh{.bounds = mesh.bounds, .revision = mesh.revision, .drawnOnly = true}; }

std::size_t TopologyOf(const Mesh& mesh) {
    std::size_t hash = mesh.vertices.size();
    for (const Indices& indices : mesh.submeshes)
        hash = hash * 31 +
               std::hash<std::string_view>{}({reinterpret_cast<const char*>(indices.data()), indices.size() * 4});
    return hash;
}

/// The device's copy is brought up to date; a mesh that only it reads then leaves main memory.
void Upload(Mesh& mesh, DeviceMesh& copy) {
    glBindVertexArray(copy.layout);
    const GLenum usage = copy.revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (HasUvs(mesh))
        PointVertices<TexturedVertex>(copy.vertices, mesh, usage);
    else
        PointVertices<Vertex>(copy.vertices, mesh, usage);
    for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(kModelAttribute + column, 1);
    DeviceLadder& ladder = *copy.ladder;
    if (!ladder.levels.indices.empty()) {
        const Indices indices = std::exchange(ladder.levels.indices, {});
        ladder.indexSize = mesh.vertices.size() <= 1 << 16 ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
        if (ladder.indexSize == sizeof(std::uint16_t))
            Fill(GL_ELEMENT_ARRAY_BUFFER, ladder.indices, std::vector<std::uint16_t>(indices.begin(), indices.end()),
                 GL_STATIC_DRAW);
        else
            Fill(GL_ELEMENT_ARRAY_BUFFER, ladder.indices, indices, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ladder.indices);
    copy.revision = mesh.revision;
    if (mesh.drawnOnly) LetGo(mesh);
}

}  // namespace

void MeshStore::BeginFrame(const std::vector<MeshRenderer*>& renderers) {
    ++frame;
    // Ladders are let go with the copies that share them.
    if (std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); }) > 0)
        std::erase_if(ladders, [](const auto& entry) { return entry.second.expired(); });
    std::vector<std::pair<const MeshRenderer*, DeviceMesh*>> fresh;
    Unbuilt unbuilt;
    // Most renderers wear what they wore in the last frame, and need no looking up; a mesh that is missed here is
    // taken up when it is drawn.
    worn.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* renderer = renderers[i];
        const Worn now{renderer, renderer->mesh.get()};
        if (std::exchange(worn[i], now) == now || !renderer->mesh) continue;
        const auto [entry, isNew] = copies.try_emplace(renderer->mesh.get());
        if (!isNew) continue;
        entry->second.source = renderer->mesh;
        entry->second.ladder = LadderFor(*renderer, &unbuilt);
        fresh.emplace_back(renderer, &entry->second);
    }
    if (fresh.empty()) return;
    std::vector<std::pair<const Mesh*, bool>> meshes;
    for (const auto& [renderer, ladder] : unbuilt) meshes.emplace_back(renderer->mesh.get(), renderer->simplify);
    std::vector<DetailLadder> made = LaddersOf(meshes);
    for (std::size_t i = 0; i < made.size(); ++i) unbuilt[i].second->levels = std::move(made[i]);
    for (const auto& [renderer, copy] : fresh)
        if (renderer->mesh->drawnOnly) Upload(*renderer->mesh, *copy);
}

const DeviceMesh& MeshStore::CopyFor(MeshRenderer& renderer) {
    DeviceMesh& copy = copies[renderer.mesh.get()];
    if (copy.source.expired()) copy.source = renderer.mesh;  // a mesh first taken up in this frame
    const std::uint32_t unbent = renderer.mesh->revision;
    if (std::exchange(copy.bentIn, frame) != frame) renderer.Bend();
    if (copy.revision != renderer.mesh->revision) {
        // Bending moves only the vertices, so a copy that was up to date before it keeps its ladder.
        if (copy.revision != unbent || !copy.ladder) copy.ladder = LadderFor(renderer);
        Upload(*renderer.mesh, copy);
    }
    return copy;
}

std::shared_ptr<DeviceLadder> MeshStore::LadderFor(const MeshRenderer& renderer, Unbuilt* unbuilt) {
    const Mesh& mesh = *renderer.mesh;
    std::weak_ptr<DeviceLadder>& known = ladders[{mesh.lineage.Id(), TopologyOf(mesh), renderer.simplify}];
    if (std::shared_ptr<DeviceLadder> shared = known.lock()) return shared;
    const auto made = std::make_shared<DeviceLadder>();
    known = made;
    if (unbuilt)
        unbuilt->emplace_back(&renderer, made.get());
    else
        made->levels = DetailLadder(mesh, renderer.simplify);
    return made;
}

}  // namespace platform
