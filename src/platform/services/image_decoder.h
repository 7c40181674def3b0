#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/scene/engine.h"
#include "platform/services/image_codec.h"

namespace platform {

/// A picture that the worker decodes. The game's thread asks `Done` on each frame, then takes the picture.
class PendingImage {
public:
    bool Done() const { return done.load(std::memory_order_acquire); }
    /// Once done: none when the bytes were no picture that `DecodeImage` takes.
    std::optional<Bitmap> Take() { return std::move(picture); }

private:
    friend class ImageDecoder;

    std::string bytes;
    int maxSide = kLargestImageSide;
    std::optional<Bitmap> picture;
    std::atomic<bool> done = false;
};

/// Decodes pictures on a worker thread, oldest first, so that a large or hostile file costs the frames nothing.
class ImageDecoder : public Service {
public:
    ImageDecoder();
    /// Waits for the picture that is being decoded, if any; the others are given up.
    ~ImageDecoder() override;

    /// Begins decoding, as `DecodeImage(bytes, maxSide)` would. Dropping the handle gives the work up, unless it has
    /// begun.
    std::shared_ptr<PendingImage> Decode(std::string bytes, int maxSide = kLargestImageSide);

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::weak_ptr<PendingImage>> queue;
    std::jthread worker;  ///< last, so that it stops before the rest goes
};

}  // namespace platform
