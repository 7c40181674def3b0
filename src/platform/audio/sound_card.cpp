/*
 * Opens an SDL audio device whose callback asks the renderer for samples. The renderer is held by
 * plain pointer, so it must outlive the card.
 */
#include "platform/audio/sound_card.h"

#include <stdexcept>

#include <SDL.h>

#include "platform/audio/mix_renderer.h"

namespace platform {
namespace {

void Pull(void* renderer, Uint8* bytes, int size) {
    // SDL gives the size in bytes, while Render wants a count of floats over both sides.
    static_cast<MixRenderer*>(renderer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

SoundCard::SoundCard(MixRenderer& renderer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = Pull,
                               .userdata = &renderer};
    device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (!device) {
        // The message is copied first, because shutting the subsystem down may replace SDL's error
        // text.
        const std::runtime_error problem(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw problem;
    }
    // SDL opens devices paused.
    SetPaused(false);
}

SoundCard::~SoundCard() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::SetPaused(bool paused) { SDL_PauseAudioDevice(device, paused); }

}  // namespace platform
