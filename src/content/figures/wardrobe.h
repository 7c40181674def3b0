#pragma once

#include "platform/prelude.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace content {

/// A mesh with its colours in its vertices, and the joints of the Skeleton that each vertex follows.
struct Skin {
    MeshPtr mesh;
    std::vector<BoneWeights> weights;
};

/// The person's meshes, sculpted once from data/figures/body.toml and wardrobe.toml.
class Wardrobe : public Service {
public:
    Wardrobe();

    Skin head;
    std::vector<Skin> outfits;  ///< each is the whole body below the head
    std::vector<MeshPtr> hats;  ///< about the middle of the brow line, as the helmet is
    MeshPtr helmet;
    MeshPtr stool;
    MeshPtr teaGlass;
    const MaterialPtr matt = MakeMaterial();
    const MaterialPtr glossy = MakeMaterial({.smoothness = 0.85f});
};

}  // namespace content
