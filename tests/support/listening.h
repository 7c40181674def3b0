#pragma once

// Measures of a recorded mix.

#include <span>

#include "platform/audio/audio_clip.h"

/// One side of a stereo recording: 0 is left, 1 is right.
platform::Samples Side(const platform::Samples& stereo, int side);
float Rms(std::span<const float> sound);
float Peak(std::span<const float> sound);
/// The largest difference between neighbouring samples; a click shows as one that the sound itself never makes.
float LargestStep(std::span<const float> sound);
/// The amplitude of one frequency.
float Strength(std::span<const float> sound, float hertz);
