#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 48000;  ///< of every clip, and of the mix

/// Sound as numbers of about -1..1. Where it is stereo, left and right alternate.
using Samples = std::vector<float>;

/// A mono sound that never changes.
class AudioClip {
public:
    /// `make` gives `seconds` of sound, and must not touch the engine. It runs on a worker at once when the mix is
    /// being heard, and otherwise not before the samples are asked for.
    AudioClip(std::string name, float seconds, std::function<Samples()> make);
    ~AudioClip();

    const Samples& GetSamples() const;

    const std::string name;
    const float length;  ///< seconds

private:
    struct Making;
    std::unique_ptr<Making> making;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
