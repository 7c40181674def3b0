#include "platform/render/skinned_mesh_renderer.h"

#include <stdexcept>

namespace platform {

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> bones, std::vector<BoneWeights> weights) {
    restVertices = OwnMesh()->vertices;
    restNormals = mesh->normals;
    if (weights.size() != restVertices.size() || restNormals.size() != restVertices.size())
        throw std::invalid_argument("A skinned mesh needs weights and a normal for every vertex");
    vertexWeights = std::move(weights);
    skeleton.clear();
    for (const Ref<Object>& bone : bones) skeleton.push_back({bone, glm::inverse(bone->Matrix()) * Owner().Matrix()});
    for (std::size_t vertex = 0; vertex < restVertices.size(); ++vertex) {
        for (int i = 0; i < 4; ++i) {
            if (vertexWeights[vertex].weights[i] <= 0) continue;
            Bone& bone = skeleton.at(vertexWeights[vertex].bones[i]);
            bone.reach.Encapsulate(Vec3{bone.fromRest * Vec4{restVertices[vertex], 1}});
        }
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (skeleton.empty()) return mesh->bounds;
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    Bounds bounds;
    for (const Bone& bone : skeleton)
        if (bone.object && !bone.reach.Empty())
            bounds.Encapsulate(bone.reach.Transformed(toLocal * bone.object->Matrix()));
    return bounds;
}

void SkinnedMeshRenderer::Bend() {
    if (skeleton.empty()) return;
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    std::vector<Mat4> poses;
    for (const Bone& bone : skeleton)
        poses.push_back(bone.object ? toLocal * bone.object->Matrix() * bone.fromRest : Mat4{1});
    for (std::size_t vertex = 0; vertex < restVertices.size(); ++vertex) {
        const auto& [bones, weights] = vertexWeights[vertex];
        Mat4 blend{0};
        for (int i = 0; i < 4; ++i)
            if (weights[i] > 0) blend += poses[bones[i]] * weights[i];
        mesh->vertices[vertex] = blend * Vec4{restVertices[vertex], 1};
        mesh->normals[vertex] = blend * Vec4{restNormals[vertex], 0};
    }
    mesh->Commit();
}

}  // namespace platform
