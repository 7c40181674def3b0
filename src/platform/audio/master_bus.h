#pragma once

#include <array>
#include <span>

#include "platform/audio/biquad.h"
#include "platform/audio/mix_frame.h"

namespace platform {

/// The last stage of the mix: attenuation, the low-pass filter, and a limiter that keeps it below full scale.
class MasterBus {
public:
    /// Works on a few milliseconds of stereo. Its settings glide towards `wanted`.
    void Process(std::span<float> block, const MasterSettings& wanted);

private:
    /// The limiter delays the sound by this many samples, so that it has ducked by the time a peak comes out.
    static constexpr std::size_t kLookAhead = 96;

    void Limit(float& left, float& right);

    MasterSettings settings;
    float gain = 1;
    std::array<Biquad, 2> lowPass;
    std::array<std::array<float, 2>, kLookAhead> delayed{};
    std::size_t cursor = 0;
    float peak = 0;
    std::size_t hold = 0;  ///< samples until `peak` may fall
    float ducking = 1;
};

}  // namespace platform
