/*
 * Carries interleaved stereo through gain, one low-pass filter per side and a look-ahead limiter,
 * gliding from the settings in use towards the wanted ones.
 */
#include "platform/audio/master_bus.h"

#include <utility>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kGlideTime = 0.06f;  // seconds
constexpr float kCeiling = 0.92f;
constexpr float kDuckRate = 0.06f;                           // a sample
constexpr float kPeakDecay = 1 - 1 / (0.25f * kSampleRate);  // a sample

}  // namespace

void MasterBus::Process(std::span<float> block, const MasterSettings& wanted) {
    const float glide = static_cast<float>(block.size()) / (2 * kSampleRate * kGlideTime);
    // Moves by a ratio, so the glide is even in octaves; both frequencies must be above zero.
    settings.lowPassFrequency *= std::pow(wanted.lowPassFrequency / settings.lowPassFrequency, glide);
    settings.lowPassQ = Lerp(settings.lowPassQ, wanted.lowPassQ, glide);
    for (Biquad& filter : lowPass) filter.Tune(Biquad::Kind::LowPass, settings.lowPassFrequency, settings.lowPassQ);

    const float wantedGain = std::pow(10.f, wanted.attenuation / 20);
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
        gain = Lerp(gain, wantedGain, 1 / (kSampleRate * kGlideTime));
        for (int side : {0, 1}) block[i + side] = lowPass[side](block[i + side] * gain);
        Limit(block[i], block[i + 1]);
    }
}

void MasterBus::Limit(float& left, float& right) {
    const float level = std::max({std::abs(left), std::abs(right), kCeiling});
    if (hold > 0)
        --hold;
    else
        peak *= kPeakDecay;
    // The hold lasts as long as the delay, so the peak cannot decay before the sample that set it
    // has come out.
    if (level >= peak) peak = level, hold = kLookAhead;
    // Level is at least kCeiling, so peak is too and the target never exceeds 1; a peak of 1.84
    // gives 0.5.
    ducking = Lerp(ducking, kCeiling / peak, kDuckRate);

    const auto [earlierLeft, earlierRight] = std::exchange(delayed[cursor], {left, right});
    cursor = (cursor + 1) % kLookAhead;
    left = Clamp(earlierLeft * ducking, -1, 1);
    right = Clamp(earlierRight * ducking, -1, 1);
}

}  // namespace platform
