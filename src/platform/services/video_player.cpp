/*
 * Keeps a clock of its own that runs while playing, and each frame passes the decoder's due
 * picture to the texture and its new sound to an AudioStream on the same object.
 */
#include "platform/services/video_player.h"

#include "platform/audio/audio_stream.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/services/video_decoder.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() { sound = Owner().Add<AudioStream>(); }

bool VideoPlayer::Open(const std::string& path) {
    // The old video is gone even if the new one fails; without a decoder, Update does nothing.
    decoder.reset();
    sound->Clear();
    SetPlaying(false);
    try {
        decoder = std::make_unique<VideoDecoder>(path, largestSide);
    } catch (const std::runtime_error& failure) {
        LogError("{} cannot be played: {}", path, failure.what());
        return false;
    }
    file = path;
    position = 0;
    return true;
}

void VideoPlayer::SetPlaying(bool value) {
    // Open pauses, so `playing` must be set after it.
    if (value && HasEnded()) Open(file);
    playing = value;
    sound->paused = !value;
}

void VideoPlayer::SetVolume(float volume) { sound->volume = volume; }
bool VideoPlayer::HasEnded() const { return decoder && decoder->HasEnded(); }

void VideoPlayer::Update() {
    if (!playing || !decoder) return;
    // A frame of half a second moves the video by only 0.1, so a hitch does not skip ahead.
    position += std::min(Time().unscaledDelta, 0.1f);
    if (std::optional<Bitmap> picture = decoder->PictureAt(position)) texture->Update(std::move(*picture));
    sound->Push(decoder->TakeSound());
}

}  // namespace platform
