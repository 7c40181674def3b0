#pragma once

#include "platform/prelude.h"
#include "platform/render/texture.h"

namespace content {

/// Enters the vehicle kit's ground detection, with the surfaces of data/kit/surfaces.toml, into the library.
void RegisterSurfaces();

/// A light grey speckle that tiles, to be tinted into asphalt, gravel, sand or grass. It covers about four metres.
TexturePtr GrainTexture();

}  // namespace content
