#pragma once

#include "content/sounds/waveform.h"
#include "platform/core/data_file.h"

namespace content {

/// One ingredient of a sound effect. data/sounds/effects.toml explains the fields.
struct EffectLayer {
    enum class Kind { Noise, Tone, Ring, Grains };

    Kind kind;
    float hertz, endHertz, q, gain, start, attack, decay, drift, rate;
    std::vector<float> partials;
    Vec2 flutter, throb;
};

struct EffectRecipe {
    float seconds, peak, drive;
    bool loop;
    std::uint64_t seed;
    std::vector<EffectLayer> layers;
};

EffectRecipe ReadEffect(const DataNode& data);
/// A loop joins up seamlessly; any other sound ends in silence.
Samples Synthesise(const EffectRecipe& effect);

}  // namespace content
