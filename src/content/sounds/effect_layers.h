#pragma once

#include "content/sounds/effect_synth.h"

namespace content {

/// A layer's raw sound, at no particular level and before its envelope.
Samples Sustain(const EffectLayer& layer, float seconds, RandomStream& random);

}  // namespace content
