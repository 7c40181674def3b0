/*
 * Makes a clip's samples through a shared future, either on a worker or on first use.
 */
#include "platform/audio/audio_clip.h"

#include <future>

#include "platform/audio/audio_mixer.h"

namespace platform {

struct AudioClip::Making {
    std::shared_future<Samples> samples;
};

AudioClip::AudioClip(std::string name, float seconds, std::function<Samples()> make)
    : name(std::move(name)), length(seconds) {
    const bool heard = Engine::Exists() && The<AudioMixer>().HasOutput();
    making = std::make_unique<Making>(std::async(heard ? std::launch::async : std::launch::deferred, std::move(make)));
}

// Waits for a worker that is still making samples.
AudioClip::~AudioClip() = default;

// Blocks until the samples are ready, running a deferred `make` on the calling thread; later calls
// get the same samples.
const Samples& AudioClip::GetSamples() const { return making->samples.get(); }

}  // namespace platform
