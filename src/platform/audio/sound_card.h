#pragma once

#include <cstdint>

namespace platform {

class MixRenderer;

/// The system's sound output. It pulls from a renderer, on a thread of its own, for as long as it exists.
class SoundCard {
public:
    /// Throws when there is none.
    explicit SoundCard(MixRenderer& renderer);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;

    /// Once paused, it has let go of the renderer.
    void SetPaused(bool paused);

private:
    std::uint32_t device = 0;
};

}  // namespace platform
