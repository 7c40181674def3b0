#pragma once

#include <mutex>
#include <optional>

#include "platform/audio/master_bus.h"
#include "platform/audio/voice_bank.h"

namespace platform {

/// Turns the frames that the game submits into sound. One thread may submit while another renders.
class MixRenderer {
public:
    void Submit(MixFrame frame);
    /// Fills `stereo` with the sound that comes next.
    void Render(std::span<float> stereo);

private:
    std::mutex mutex;
    std::optional<MixFrame> submitted;

    MixFrame current;
    VoiceBank voices;
    MasterBus master;
};

}  // namespace platform
