#pragma once

#include "content/sounds/waveform.h"
#include "platform/core/data_file.h"

namespace content {

/// An engine as the ear meets it. data/sounds/engines.toml explains the fields.
struct EngineRecipe {
    struct Resonance {
        float hertz, q, gain;
    };

    std::vector<float> bandRpm;
    std::vector<Vec2> firings;
    std::vector<Resonance> resonances;
    float pipeLength, pulseWidth, roughness, breath, clatter, drive, level;

    float LoopRpm() const { return bandRpm[1] * 0.8f; }
    /// Of two crank turns each.
    int LoopCycles() const { return static_cast<int>(LoopRpm() / 100); }
    float LoopSeconds() const { return static_cast<float>(LoopCycles()) * 120 / LoopRpm(); }
};

EngineRecipe ReadEngine(const DataNode& data);
/// The seamless loop of band 0, 1 or 2. It fires at LoopRpm, and has its true timbre when pitched to the band's speed.
Samples Synthesise(const EngineRecipe& engine, int band);

}  // namespace content
