#include "platform/audio/mix_renderer.h"

#include <utility>

#include "platform/audio/sample_queue.h"

namespace platform {
namespace {

/// Volumes and pitches take a step between blocks.
constexpr std::size_t kBlockSamples = 2 * 160;

}  // namespace

void MixRenderer::Submit(MixFrame frame) {
    // A clip that is still being made holds up the game, never the sound card.
    for (const MixFrame::Voice& voice : frame.voices) voice.clip->GetSamples();
    const std::lock_guard lock(mutex);
    submitted = std::move(frame);
}

void MixRenderer::Render(std::span<float> stereo) {
    if (std::unique_lock lock(mutex); submitted) {
        current = *std::exchange(submitted, std::nullopt);
        lock.unlock();
        voices.Want(current.voices);
    }
    while (!stereo.empty()) {
        const std::span block = stereo.first(std::min(stereo.size(), kBlockSamples));
        voices.Render(block);
        for (const MixFrame::Stream& stream : current.streams) stream.queue->MixInto(block, stream.gain);
        master.Process(block, current.master);
        stereo = stereo.subspan(block.size());
    }
}

}  // namespace platform
