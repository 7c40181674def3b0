/*
 * Bends a mesh on the CPU to follow a set of objects. Bind records where each bone stands relative
 * to the mesh at rest, ChooseDetail puts a private near or far copy in `mesh`, and Bend rewrites
 * that copy from the rest mesh. Bend does nothing while `mesh` is still the shared one, so
 * ChooseDetail has to run first. The two copies share one list of bone poses, which is why a
 * change of copy forces a full bend.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <stdexcept>

#include "platform/render/simplify.h"

namespace platform {
namespace {

// Boxes, per bone, the resting vertices that it moves. The list is as long as the highest bone in
// use needs: weights on bones 0 and 5 give six entries, with 1 to 4 empty. Bind relies on that
// length to check its bones.
std::vector<Bounds> ReachesOf(const Mesh& mesh, const std::vector<BoneWeights>& shares) {
    if (shares.size() != mesh.vertices.size() || mesh.normals.size() != mesh.vertices.size())
        throw std::invalid_argument("A skinned mesh needs weights and a normal for every vertex");
    std::vector<Bounds> reaches;
    for (std::size_t vertex = 0; vertex < shares.size(); ++vertex) {
        const auto& [bones, weights] = shares[vertex];
        for (int i = 0; i < 4; ++i) {
            // Unused slots name bone 0 by default, and would swell its box if they counted.
            if (weights[i] <= 0) continue;
            if (bones[i] >= reaches.size()) reaches.resize(bones[i] + 1);
            reaches[bones[i]].Encapsulate(mesh.vertices[vertex]);
        }
    }
    return reaches;
}

/// Within what moving through the world leaves of rounding: a tenth of a millimetre, and as little of a turn.
bool SamePose(const glm::mat4x3& a, const glm::mat4x3& b) {
    constexpr float kRounding = 1e-4f;
    for (int column = 0; column < 4; ++column)
        if (glm::any(glm::greaterThan(glm::abs(a[column] - b[column]), Vec3{kRounding}))) return false;
    return true;
}

}  // namespace

// `reaches` is worked out from the members, as the parameters have been moved from by then; the
// members are initialised in the order of their declaration, so `reaches` must stay after the
// other two.
Skin::Skin(MeshPtr mesh, std::vector<BoneWeights> weights)
    : mesh(std::move(mesh)), weights(std::move(weights)), reaches(ReachesOf(*this->mesh, this->weights)) {}

SkinPtr Skin::WithDistant(const SkinPtr& skin, float from, float error) {
    Mesh coarse = *skin->mesh;
    for (Indices& submesh : coarse.submeshes) submesh = SimplifiedPlainTriangles(*skin->mesh, submesh, error);
    const Indices remap = DropUnusedVertices(coarse);
    std::vector<BoneWeights> weights(coarse.vertices.size());
    // `remap` leads from an old vertex to its new place, or holds ~0u for one that was dropped.
    for (std::size_t vertex = 0; vertex < remap.size(); ++vertex)
        if (remap[vertex] != ~0u) weights[remap[vertex]] = skin->weights[vertex];
    coarse.Commit();
    // The given skin may be shared and is const, so a copy of it carries the twin, while its mesh
    // stays shared.
    auto twin = std::make_shared<Skin>(*skin);
    twin->distant = std::make_shared<Skin>(std::make_shared<Mesh>(std::move(coarse)), std::move(weights));
    twin->distantFrom = from;
    return twin;
}

void SkinnedMeshRenderer::Bind(SkinPtr worn, const std::vector<Ref<Object>>& bones) {
    // Checked before anything is changed, so a refused call leaves the former binding whole.
    if (bones.size() < worn->reaches.size()) throw std::invalid_argument("A skin follows more bones than were given");
    skin = std::move(worn);
    mesh = skin->mesh;
    near = far = nullptr;
    // A new copy could be given the address of a freed one, and would pass for already bent if
    // this were kept.
    bentMesh = nullptr;
    bending = IsLive();
    skeleton.clear();
    // With the owner at x = 10 and a bone at 12, `fromRest` shifts by -2. Once the bone is at 13,
    // the whole pose shifts by -10 + 13 - 2 = 1.
    for (const Ref<Object>& bone : bones) skeleton.push_back({bone, glm::inverse(bone->Matrix()) * Owner().Matrix()});
}

void SkinnedMeshRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    if (skin) bending = true;
}

void SkinnedMeshRenderer::ChooseDetail(float distance) {
    if (!bending) return;
    // Each copy is made when it is first worn: many are only ever seen from afar.
    const bool distant = skin->distant && distance >= skin->distantFrom;
    MeshPtr& copy = distant ? far : near;
    if (!copy) copy = std::make_shared<Mesh>(*(distant ? skin->distant : skin)->mesh);
    mesh = copy;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (!skin) return mesh->bounds;
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    Bounds bounds;
    // A blended vertex is a weighted mean of the places that its bones would each give it, so a
    // box around all of those holds it too.
    for (std::size_t i = 0; i < skin->reaches.size(); ++i) {
        const auto& [object, fromRest] = skeleton[i];
        if (object && !skin->reaches[i].Empty())
            bounds.Encapsulate(skin->reaches[i].Transformed(toLocal * object->Matrix() * fromRest));
    }
    return bounds;
}

void SkinnedMeshRenderer::Bend() {
    if (!mesh || (mesh != near && mesh != far)) return;  // still wearing the shared mesh
    const bool whole = bentMesh != mesh.get();
    bentMesh = mesh.get();
    bentPoses.resize(skeleton.size());
    moved.assign(skeleton.size(), whole);
    // A driver sitting still, or a person standing, needs neither bending nor sending to the device again; of a
    // driver at the wheel, only what the arms move is bent again.
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    bool any = whole;
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        const Bone& bone = skeleton[i];
        const glm::mat4x3 pose{bone.object ? toLocal * bone.object->Matrix() * bone.fromRest : Mat4{1}};
        // The comparison is with the pose last bent to, not that of the last frame, so slow
        // movement adds up until it shows.
        if (whole || !SamePose(pose, bentPoses[i])) {
            bentPoses[i] = pose;
            moved[i] = any = true;
        }
    }
    if (!any) return;

    const Skin& worn = mesh == far ? *skin->distant : *skin;
    const Mesh& rest = *worn.mesh;
    Mesh& bent = *mesh;
    for (std::size_t vertex = 0; vertex < rest.vertices.size(); ++vertex) {
        const auto& [bones, weights] = worn.weights[vertex];
        bool follows = false;
        for (int i = 0; i < 4; ++i) follows |= weights[i] > 0 && moved[bones[i]];
        if (!follows) continue;
        // Most vertices follow one bone alone.
        glm::mat4x3 blend = bentPoses[bones[0]];
        if (weights[0] != 1) {
            blend *= weights[0];
            for (int i = 1; i < 4; ++i)
                if (weights[i] > 0) blend += bentPoses[bones[i]] * weights[i];
        }
        // It starts from the mesh at rest each time, so errors do not build up from bend to bend.
        bent.vertices[vertex] = blend * Vec4{rest.vertices[vertex], 1};
        bent.normals[vertex] = glm::mat3{blend} * rest.normals[vertex];
    }
    bent.Commit();
}

}  // namespace platform
