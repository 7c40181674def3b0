#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace platform {

class SampleQueue;

/// What is done to the mix as a whole.
struct MasterSettings {
    float attenuation = 0;           ///< dB
    float lowPassFrequency = 22000;  ///< Hz
    float lowPassQ = 1;
};

/// All that is to be heard until the next frame: what the game's thread hands to the renderer.
struct MixFrame {
    struct Voice {
        std::uint64_t id;  ///< the same for as long as the sound plays
        AudioClipPtr clip;
        float gain;
        float pitch;
        float pan;  ///< -1 is left, 1 is right
        bool loop;
        float time;  ///< seconds into the clip; used when the voice is first heard
    };
    struct Stream {
        std::shared_ptr<SampleQueue> queue;
        float gain;
    };

    std::vector<Voice> voices;
    std::vector<Stream> streams;
    MasterSettings master;
};

}  // namespace platform
