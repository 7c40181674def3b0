#pragma once

#include <array>

#include "platform/render/mesh_renderer.h"

namespace platform {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A mesh that bends with a skeleton of objects. The bending is done only in frames in which it is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Ties `mesh`, as it is now, to the bones as they stand now. There is one entry of `weights` per vertex.
    void Bind(std::vector<Ref<Object>> bones, std::vector<BoneWeights> weights);
    /// Brings `mesh`, which is this renderer's own from `Bind` on, to the bones' present pose.
    void Bend();

private:
    struct Bone {
        Ref<Object> object;
        Mat4 fromRest;  ///< the mesh's space to the bone's, in the pose of binding
        Bounds reach;   ///< of the vertices that it moves, in its own space
    };

    Bounds LocalBounds() const override;

    std::vector<Bone> skeleton;
    std::vector<BoneWeights> vertexWeights;
    std::vector<Vec3> restVertices;
    std::vector<Vec3> restNormals;
};

}  // namespace platform
