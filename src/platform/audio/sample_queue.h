#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <span>

namespace platform {

/// Samples on their way from the game's thread to the sound card's.
class SampleQueue {
public:
    void Push(std::span<const float> more) {
        const std::lock_guard lock(mutex);
        samples.insert(samples.end(), more.begin(), more.end());
    }
    /// Takes as many as fit, or as there are, and adds them to `mix`.
    void MixInto(std::span<float> mix, float gain) {
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < mix.size() && !samples.empty(); ++i, samples.pop_front())
            mix[i] += samples.front() * gain;
    }
    void Drop(std::size_t count) {
        const std::lock_guard lock(mutex);
        samples.erase(samples.begin(), samples.begin() + std::min(count, samples.size()));
    }
    std::size_t Size() const {
        const std::lock_guard lock(mutex);
        return samples.size();
    }

private:
    mutable std::mutex mutex;
    std::deque<float> samples;
};

}  // namespace platform
