/*
 * Keeps renderers on the stage's list while they are enabled, gives them private copies of shared
 * assets on request, and works out their bounds. Each renderer remembers its index in that list,
 * so that leaving it needs no search. Bounds are cached and checked against their inputs on every
 * call.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/detail_group.h"
#include "platform/render/stage.h"

namespace platform {

void MeshRenderer::OnEnable() {
    auto& live = The<Stage>().meshes;
    stagePlace = live.size();
    live.push_back(this);
    FindGroup();
}

void MeshRenderer::OnDisable() {
    auto& live = The<Stage>().meshes;
    // The last renderer fills the gap and learns its new index, so the list's order is not kept.
    // If this one is last, both steps change nothing.
    live[stagePlace] = live.back();
    live[stagePlace]->stagePlace = stagePlace;
    live.pop_back();
}

void MeshRenderer::FindGroup() { group = Owner().GetInParent<DetailGroup>(); }

const MaterialPtr& MeshRenderer::OwnMaterial(int slot) {
    MaterialPtr& material = materials.at(slot);
    ownMaterials.resize(materials.size());
    // An empty slot gets a default material, so a hidden submesh starts to show. A material
    // assigned from outside is copied anew.
    if (!material || material != ownMaterials[slot])
        material = ownMaterials[slot] = MakeMaterial(material ? *material : Material{});
    return material;
}

const MeshPtr& MeshRenderer::OwnMesh() {
    if (!mesh || mesh != ownMesh) mesh = ownMesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh{});
    return mesh;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Mat4& matrix = Owner().Matrix();
    const Bounds local = mesh ? LocalBounds() : Bounds{};
    // Of the instances only the number is compared, so moving one in place goes unnoticed until
    // something else changes.
    if (matrix == placed.matrix && local.min == placed.local.min && local.max == placed.local.max &&
        instances.size() == placed.instances.size())
        return placed.world;

    // Also empties the cached instance bounds. With instances, the object's own place adds nothing
    // to the world bounds.
    placed = {matrix, local, instances.empty() ? local.Transformed(matrix) : Bounds{}};
    for (const Mat4& instance : instances)
        placed.world.Encapsulate(placed.instances.emplace_back(local.Transformed(matrix * instance)));
    return placed.world;
}

const std::vector<Bounds>& MeshRenderer::InstanceBounds() const {
    // Called for its effect: it refreshes the cache returned below.
    WorldBounds();
    return placed.instances;
}

bool MeshRenderer::IsVisible() const {
    return IsLive() && std::ranges::any_of(The<Stage>().cameras, [&](const Camera* camera) {
               return camera->layers.Contains(Owner().GetLayer()) && camera->Sees(WorldBounds());
           });
}

Ref<MeshRenderer> AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    // The mesh and materials arrive after Add, so whatever runs within it sees neither.
    const Ref<MeshRenderer> renderer = object.Add<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->materials = std::move(materials);
    return renderer;
}

}  // namespace platform
