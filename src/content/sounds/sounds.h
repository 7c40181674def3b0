#pragma once

// The game's sounds, synthesised from data/sounds on first use and then shared. An unknown name throws a DataError.

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/prelude.h"

namespace content {

/// A sound of data/sounds/effects.toml, such as "impact_heavy" or "shop_buy".
AudioClipPtr Clip(std::string_view name);
/// The sounds `name`_1, `name`_2 and so on, such as "footstep" or "backfire".
std::vector<AudioClipPtr> Clips(std::string_view name);

/// The sounds of one engine. The three loops are in tune with each other, and are crossfaded as the revs rise.
struct EngineSound {
    AudioClipPtr low, medium, high;
    AudioClipPtr start, stop, horn;
    float loopRpm = 1;  ///< the engine speed that the loops stand for at pitch 1

    float PitchAt(float rpm) const { return rpm / loopRpm; }
};

/// `type` is one of data/sounds/engines.toml: four, sporty_four, six, v8, diesel, truck, tractor or bike.
const EngineSound& EngineSoundOf(std::string_view type);
bool HasEngineSound(std::string_view type);

}  // namespace content
