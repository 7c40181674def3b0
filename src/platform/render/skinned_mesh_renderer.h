#pragma once

#include <array>

#include "platform/render/mesh_renderer.h"

namespace platform {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A mesh at rest, and the bones that its vertices follow. Any number of renderers share one.
struct Skin {
    /// There is one entry of `weights` per vertex.
    Skin(MeshPtr mesh, std::vector<BoneWeights> weights);
    /// The same, with a coarser twin that is worn from `from` metres (at the usual detail bias), so that fewer
    /// vertices are bent there: off by no more than `error` metres, for a surface without a texture.
    static std::shared_ptr<const Skin> WithDistant(const std::shared_ptr<const Skin>& skin, float from, float error);

    const MeshPtr mesh;
    const std::vector<BoneWeights> weights;
    const std::vector<Bounds> reaches;  ///< of the vertices that each bone moves
    std::shared_ptr<const Skin> distant;
    float distantFrom = kInfinity;
};

using SkinPtr = std::shared_ptr<const Skin>;

/// A mesh that bends with a skeleton of objects. The bending is done only in frames in which it is drawn and a bone
/// has moved, on a copy of the skin's mesh, or of its distant twin, that is made when the renderer, live, first wears
/// it.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Sets `mesh`, and ties it to the bones as they stand now.
    void Bind(SkinPtr worn, const std::vector<Ref<Object>>& bones);
    void ChooseDetail(float distance) override;
    /// Brings `mesh` to the bones' present pose.
    void Bend() override;

private:
    struct Bone {
        Ref<Object> object;
        Mat4 fromRest;  ///< the mesh's space to the bone's, in the pose of binding
    };

    void OnEnable() override;
    Bounds LocalBounds() const override;

    SkinPtr skin;
    std::vector<Bone> skeleton;
    MeshPtr near, far;               ///< this renderer's own, once worn; `mesh` is one of them once it is drawn
    bool bending = false;            ///< it has been live since it was bound
    const Mesh* bentMesh = nullptr;  ///< the copy last bent, and each bone's pose when its vertices were last bent
    std::vector<glm::mat4x3> bentPoses;
    std::vector<char> moved;  ///< of each bone, in the frame in hand
};

}  // namespace platform
