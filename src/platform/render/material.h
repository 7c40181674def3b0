#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace platform {

enum class Surface {
    Opaque,
    Cutout,   ///< holes where alpha is below a half
    Glass,    ///< see-through by alpha, with its reflections at full strength
    Faded,    ///< see-through by alpha, reflections and all: decals, markers, ghosts
    Additive  ///< adds its colour times alpha to what is behind: glows, beams
};

/// How a surface looks. A change shows in the next frame. With smoothness below 0.3, no metal and no clear coat it
/// is matt, which is much the cheapest to draw.
struct Material {
    Color color = kWhite;  ///< multiplied by the texture and by the mesh's vertex colours
    TexturePtr texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    float metallic = 0;
    float smoothness = 0;
    float clearCoat = 0;      ///< a mirror-smooth lacquer over the colour, 0..1
    Color emission = kBlack;  ///< may go above 1, and then burns towards white
    TexturePtr emissionMap;   ///< multiplies the emission
    float dirt = 0;           ///< dried mud over everything, 0..1
    Surface surface = Surface::Opaque;
    bool unlit = false;
    bool twoSided = false;
    int depthBias = 0;  ///< 1 or more wins over the surface that it lies on: road markings, stickers
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace platform
