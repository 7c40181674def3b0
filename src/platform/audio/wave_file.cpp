/*
 * Writes a 44-byte PCM header and then the samples, all through one helper that puts the low byte
 * first, as WAV requires.
 */
#include "platform/audio/wave_file.h"

#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace platform {

void WriteWave(const std::string& path, std::span<const float> stereo) {
    constexpr int kPcm = 1, kChannels = 2, kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36;
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    const long dataBytes = std::ssize(stereo) * kSampleBytes;
    file << "RIFF";
    // The RIFF size leaves out its own 8 bytes: 36 of the header's 44 remain.
    put(kHeaderBytes + dataBytes, 4);
    file << "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kChannels * kSampleBytes, 4);
    put(kChannels * kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    file << "data";
    put(dataBytes, 4);
    for (float sample : stereo) put(std::lround(Clamp(sample, -1, 1) * 32767), kSampleBytes);
    // Stream errors stick, so this one check also covers a failed open and every earlier write.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace platform
