/*
 * Passes stereo samples into a queue that the mixer's frames share.
 */
#include "platform/audio/audio_stream.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sample_queue.h"

namespace platform {

AudioStream::AudioStream() : queue(std::make_shared<SampleQueue>()) {}

// Registers once, enabled or not; the mixer checks for being live each frame.
void AudioStream::Awake() { The<AudioMixer>().streams.emplace_back(this); }

void AudioStream::Push(std::span<const float> stereo) { queue->Push(stereo); }

// Two numbers make one stereo sample, so 96000 waiting are 1 s.
float AudioStream::Queued() const { return static_cast<float>(queue->Size()) / (2 * kSampleRate); }

void AudioStream::Clear() { queue->Drop(queue->Size()); }

}  // namespace platform
