#include "platform/render/detail_group.h"

#include "platform/render/simplify.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

/// Gathers submeshes from many renderers into one mesh, with a submesh for each material that must stay itself.
class Merger {
public:
    explicit Merger(const std::vector<MaterialPtr>& kept) : kept(kept) {}

    void Add(const MeshRenderer& renderer, const Mat4& matrix) {
        for (int slot = 0; slot < std::ssize(renderer.mesh->submeshes); ++slot)
            if (renderer.HasSlot(slot))
                Add(*renderer.mesh, renderer.mesh->submeshes[slot], renderer.materials[slot], matrix);
    }

    Mesh mesh;
    std::vector<MaterialPtr> materials;

private:
    void Add(const Mesh& source, std::vector<std::uint32_t> indices, const MaterialPtr& material, const Mat4& matrix) {
        const bool baked =
            material->surface == Surface::Opaque && !material->texture && !std::ranges::count(kept, material);
        // A mirroring matrix turns triangles inside out. Reversing the whole list flips each one
        // back, and as the indices were passed by value, the source mesh keeps its order.
        if (glm::determinant(matrix) < 0) std::ranges::reverse(indices);
        std::vector<std::uint32_t>& target = SubmeshOf(baked ? plain : material);
        // Where each source vertex went, so that triangles of this submesh go on sharing it. The
        // map starts afresh for each submesh, since another material may bake another colour into
        // the same vertex.
        std::vector<int> copies(source.vertices.size(), -1);
        for (std::uint32_t index : indices) {
            if (copies[index] < 0) copies[index] = CopyVertex(source, index, matrix, baked ? material.get() : nullptr);
            target.push_back(copies[index]);
        }
    }

    int CopyVertex(const Mesh& source, std::size_t index, const Mat4& matrix, const Material* baked) {
        // Each vertex array grows by one here even where the source has no such data, so that one
        // index fits them all.
        const Color color = index < source.colors.size() ? Color(source.colors[index]) : kWhite;
        mesh.vertices.push_back(matrix * Vec4{source.vertices[index], 1});
        // With w at 0 the normal is turned but not moved.
        mesh.normals.push_back(
            Normalized(Vec3{matrix * Vec4{index < source.normals.size() ? source.normals[index] : kUp, 0}}));
        mesh.uvs.push_back(!baked && index < source.uvs.size() ? source.uvs[index] : Vec2{});
        mesh.colors.push_back(baked ? color * baked->color : color);
        return static_cast<int>(mesh.vertices.size()) - 1;
    }

    std::vector<std::uint32_t>& SubmeshOf(const MaterialPtr& material) {
        if (!std::ranges::count(materials, material)) materials.push_back(material);
        // Submeshes run parallel to the materials: a new material gets an empty submesh under the
        // same number.
        mesh.submeshes.resize(materials.size());
        return mesh.submeshes[std::ranges::find(materials, material) - materials.begin()];
    }

    const std::vector<MaterialPtr>& kept;
    const MaterialPtr plain = MakeMaterial();
};

}  // namespace

void DetailGroup::Awake() {
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>()) renderer->FindGroup();
}

void DetailGroup::AddStandIn(float distance, Ref<MeshRenderer> renderer) {
    standIns.push_back({.distance = distance, .renderer = std::move(renderer)});
}

void DetailGroup::AddStandIn(float distance, Ref<MeshRenderer> renderer, const std::vector<Ref<MeshRenderer>>& covered,
                             const std::vector<Ref<Object>>& moving) {
    StandIn& standIn = standIns.emplace_back(StandIn{.distance = distance, .renderer = std::move(renderer)});
    for (const Ref<MeshRenderer>& each : covered) {
        standIn.covered.push_back(each.Get());
        standIn.shown.push_back(each);
        // Climbs from the renderer's object to just below the group, so the group itself may move
        // freely. Parents shared by several renderers are recorded once, and moving objects not at
        // all.
        for (Object* object = &each->Owner(); object && object != &Owner(); object = object->Parent().Get())
            if (!std::ranges::count(moving, object, &Ref<Object>::Get) &&
                !std::ranges::count(standIn.rests, object, [](const Rest& rest) { return rest.object.Get(); }))
                standIn.rests.push_back(RestOf(*object));
    }
    // Covers searches this list by halves, which needs it sorted.
    std::ranges::sort(standIn.covered);
}

Ref<MeshRenderer> DetailGroup::AddMergedStandIn(float distance, float error, const std::vector<MaterialPtr>& kept) {
    Merger merger(kept);
    // Cancels the group's own pose, as the merged mesh will hang below the group and be moved by
    // it again.
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>())
        if (renderer->Enabled() && renderer->mesh && !IsStandIn(*renderer))
            merger.Add(*renderer, toLocal * renderer->Owner().Matrix());
    const MeshPtr mesh = std::make_shared<Mesh>(Simplified(merger.mesh, error));
    AddStandIn(distance, AddMesh(*Owner().AddChild("StandIn"), mesh, merger.materials));
    return standIns.back().renderer;
}

bool DetailGroup::IsStandIn(const MeshRenderer& renderer) const {
    return std::ranges::any_of(standIns, [&](const StandIn& each) { return each.renderer == &renderer; });
}

// The parent is part of the record, so an object hung elsewhere differs even if its local pose is
// unchanged.
DetailGroup::Rest DetailGroup::RestOf(Object& object) {
    return {&object,
            object.Parent().Get(),
            object.LocalPosition(),
            object.LocalScale(),
            object.LocalRotation(),
            object.ActiveSelf()};
}

bool DetailGroup::StandIn::Covers(const MeshRenderer& other) const {
    return covered.empty() || std::ranges::binary_search(covered, &other);
}

bool DetailGroup::StandIn::Faithful() const {
    if (shown.empty() && rests.empty()) return true;
    // Worked out at the first question of a frame and reused for the rest of it, so a part that
    // moves after that brings the others back a frame later.
    if (std::exchange(checked, Time().frame) == Time().frame) return faithful;
    faithful = std::ranges::all_of(shown, [](const Ref<MeshRenderer>& each) { return each && each->IsLive(); }) &&
               std::ranges::all_of(rests, [](const Rest& was) { return was.object && RestOf(*was.object) == was; });
    return faithful;
}

bool DetailGroup::Shows(const MeshRenderer& renderer, float distance) const {
    const StandIn* chosen = nullptr;
    for (const StandIn& each : standIns)
        if (IsLive() && each.renderer && distance >= each.distance && each.Faithful()) chosen = &each;
    if (!chosen) return !IsStandIn(renderer);
    return chosen->renderer == &renderer || (!IsStandIn(renderer) && !chosen->Covers(renderer));
}

bool DetailGroup::CastsShadow(const MeshRenderer& renderer, float distance) const {
    return Shows(renderer, standInShadows ? kInfinity : distance);
}

}  // namespace platform
