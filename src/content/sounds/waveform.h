#pragma once

// What the synthesisers do to whole sounds.

#include "platform/audio/audio_clip.h"
#include "platform/prelude.h"

namespace content {

inline std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

/// Adds as much of `sound` as fits, from sample `start` of the mix on.
void AddInto(Samples& mix, const Samples& sound, float gain, std::size_t start = 0);
void ScaleToPeak(Samples& sound, float peak);
void ScaleToRms(Samples& sound, float rms);
/// Rounds off the peaks as an overdriven amplifier would. 0 leaves the sound alone; 3 is harsh.
void Saturate(Samples& sound, float drive);
/// Bends the loudest samples into -1..1.
void SoftClip(Samples& sound);

}  // namespace content
