#pragma once

#include <memory>
#include <span>

#include "platform/scene/component.h"

namespace platform {

class SampleQueue;

/// Plays stereo sound that arrives piece by piece, such as a video's. It is heard the same everywhere.
class AudioStream : public Component {
public:
    AudioStream();

    /// Adds to the end of what is waiting: left and right in turn, at kSampleRate.
    void Push(std::span<const float> stereo);
    /// Seconds that are waiting to be played. They run down with the frames when nobody listens.
    float Queued() const;
    void Clear();

    float volume = 1;     ///< 0..1
    bool paused = false;  ///< keeps what is waiting, as does not being live

private:
    friend class AudioMixer;
    void Awake() override;

    std::shared_ptr<SampleQueue> queue;
};

}  // namespace platform
