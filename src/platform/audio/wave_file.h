#pragma once

#include <span>
#include <string>

namespace platform {

/// Writes stereo samples as a 16-bit WAV file; throws when it cannot.
void WriteWave(const std::string& path, std::span<const float> stereo);

}  // namespace platform
