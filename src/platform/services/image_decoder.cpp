/*
 * Hands pictures to one worker thread through a locked queue; the decoding itself runs outside the
 * lock, so Decode does not wait for it.
 */
#include "platform/services/image_decoder.h"

namespace platform {

ImageDecoder::ImageDecoder() : worker([this](std::stop_token stop) { Work(stop); }) {}

ImageDecoder::~ImageDecoder() = default;  // the worker is asked to stop, and joined

std::shared_ptr<PendingImage> ImageDecoder::Decode(std::string bytes, int maxSide) {
    auto pending = std::make_shared<PendingImage>();
    pending->bytes = std::move(bytes);
    pending->maxSide = maxSide;
    {
        const std::scoped_lock lock(mutex);
        // Stored as a weak pointer, so the caller's handle alone keeps a waiting picture alive.
        queue.push_back(pending);
    }
    wake.notify_one();
    return pending;
}

void ImageDecoder::Work(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<PendingImage> next;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [&] { return !queue.empty(); })) return;
            // From here the worker shares ownership, and dropping the handle no longer saves the
            // work.
            next = queue.front().lock();
            queue.pop_front();
        }
        if (!next) continue;  // nobody waits for it any more
        next->picture = DecodeImage(next->bytes, next->maxSide);
        next->bytes = {};
        // Set last: the release pairs with the acquire in Done, which makes the picture visible to
        // the thread that sees true.
        next->done.store(true, std::memory_order_release);
    }
}

}  // namespace platform
