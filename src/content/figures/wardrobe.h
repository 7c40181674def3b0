#pragma once

#include "platform/prelude.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace content {

/// The person's meshes, sculpted once from data/figures/body.toml and wardrobe.toml. Their colours are in their
/// vertices, and the skins follow the joints of the Skeleton.
class Wardrobe : public Service {
public:
    Wardrobe();

    SkinPtr head;
    std::vector<SkinPtr> outfits;  ///< each is the whole body below the head
    std::vector<MeshPtr> hats;     ///< about the middle of the brow line, as the helmet is
    MeshPtr helmet;
    MeshPtr stool;
    MeshPtr teaGlass;
    const MaterialPtr matt = MakeMaterial();
    const MaterialPtr glossy = MakeMaterial({.smoothness = 0.85f});
};

}  // namespace content
