/*
 * Mixes, scales and soft-clips whole sounds in place, sample by sample, without changing their
 * length.
 */
#include "content/sounds/waveform.h"

#include <numeric>

namespace content {
namespace {

void Rescale(Samples& sound, float from, float to) {
    // Silence has no level to scale from, and dividing by 0 would spoil it.
    if (from <= 0) return;
    for (float& sample : sound) sample *= to / from;
}

}  // namespace

void AddInto(Samples& mix, const Samples& sound, float gain, std::size_t start) {
    for (std::size_t i = 0; i < sound.size() && start + i < mix.size(); ++i) mix[start + i] += gain * sound[i];
}

void ScaleToPeak(Samples& sound, float peak) {
    float largest = 0;
    for (float sample : sound) largest = std::max(largest, std::abs(sample));
    Rescale(sound, largest, peak);
}

void ScaleToRms(Samples& sound, float rms) {
    const float energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.f);
    Rescale(sound, std::sqrt(energy / static_cast<float>(sound.size())), rms);
}

// The peak is first set to drive, whatever the level of the input, and then bent: drive 3 ends at
// 3 / sqrt(10), about 0.95.
void Saturate(Samples& sound, float drive) {
    if (drive <= 0) return;
    ScaleToPeak(sound, drive);
    SoftClip(sound);
}

void SoftClip(Samples& sound) {
    for (float& sample : sound) sample /= std::sqrt(1 + Square(sample));
}

}  // namespace content
