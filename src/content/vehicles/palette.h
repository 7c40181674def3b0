#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

namespace content {

/// The colours of data/paint.toml.
struct Palette : Service {
    Palette();

    Color interiorLight;
    std::vector<Color> neon, classic;  ///< stored by index
    std::vector<Color> calipers;
    std::vector<Color> body, rims, tint, cabin, leds;  ///< the swatches; the first of each is how a car comes
};

}  // namespace content
