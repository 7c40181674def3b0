/*
 * Keeps a voice for every sound a source is playing and describes the audible ones to the mixer.
 * Begin adds a voice and enters the source in the mixer's list; from there the mixer calls
 * FollowClip, Describe and Advance each frame until no voice is left. Volume, pitch and place are
 * read anew for each description, so changes reach sounds already playing.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/mix_frame.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr float kInaudible = 0.001f;

float Falloff(const AudioSettings& source, float distance) {
    // With the distances 5 and 150, the even fade is at half loudness at 77.5 m.
    if (source.evenFalloff) return 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    // The second factor brings the tail down to zero over the outer half of the range. With 5 and
    // 150, 10 m gives 0.5, while 100 m gives 0.05 * 2/3, about 0.033.
    return spread * (1 - InverseLerp(source.maxDistance / 2, source.maxDistance, distance));
}

/// A sound that winds down to a halt fades away instead of ending as a rumble.
float Stall(float pitch) { return InverseLerp(0.03f, 0.2f, pitch); }

void PlayAlone(AudioClipPtr clip, Vec3 position, AudioSettings settings) {
    if (!clip) return;
    const Ref<Object> place = Object::Create("One shot audio", {position});
    const Ref<AudioSource> source = place->Add<AudioSource>(std::move(settings));
    // The object removes itself after the clip's length, which fits because both callers leave the
    // pitch at 1. The length is read before the clip is moved away.
    source->Invoke([place] { place->Destroy(); }, clip->length);
    source->PlayOneShot(std::move(clip));
}

}  // namespace

void AudioSource::Play() {
    // Only the voice of `clip` is replaced; one-shots play on.
    std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) { Begin(std::move(shot), volumeScale, true); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Begin(AudioClipPtr sound, float volumeScale, bool oneShot) {
    if (!sound || !Enabled() || !Owner().IsActive()) return;
    AudioMixer& mixer = The<AudioMixer>();
    // The counter belongs to the mixer, so ids differ between the voices of all sources.
    voices.push_back({++mixer.lastVoice, std::move(sound), volumeScale, oneShot});
    if (!std::exchange(listed, true)) mixer.sources.emplace_back(this);
}

// Setting another clip during play starts it from the beginning; setting none ends the voice, as
// Begin adds nothing for it.
void AudioSource::FollowClip() {
    if (std::ranges::any_of(voices, [&](const Voice& voice) { return !voice.oneShot && voice.clip != clip; })) Play();
}

void AudioSource::Describe(const Pose* listener, MixFrame& frame) const {
    float placedGain = 0;
    float pan = 0;
    if (listener && spatialBlend > 0) {
        // Turns the offset into the listener's own frame, where x is the sideways part.
        const Vec3 offset = Inverse(listener->rotation) * (Owner().Position() - listener->position);
        placedGain = Falloff(*this, Length(offset));
        // The floor of 2 m softens the pan close to the ear and avoids dividing by zero: a sound 1
        // m to the side gets 0.5, one at 2 m or more the full 1.
        pan = Clamp01(spatialBlend) * offset.x / std::max(Length(offset), 2.f);
    }
    // Without a listener placedGain stays 0, so a fully placed source is silent and a half placed
    // one keeps half its gain.
    const float gain = Clamp01(volume) * Lerp(1, placedGain, spatialBlend) * Stall(pitch);
    for (const Voice& voice : voices)
        if (const float heard = gain * voice.volumeScale; heard > kInaudible)
            frame.voices.push_back({voice.id, voice.clip, heard, pitch, pan, loop && !voice.oneShot, voice.time});
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : voices) {
        if (pitch > 0) voice.time += seconds * pitch;
        // Wrapping keeps a loop from passing its end, so the removal below does not reach it.
        if (loop && !voice.oneShot) voice.time = Wrap(voice.time, voice.clip->length);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.time > voice.clip->length; });
}

void AudioListener::OnEnable() {
    auto& listeners = The<AudioMixer>().listeners;
    // A listener enabled again is taken out first and moves to the end, where it takes precedence.
    std::erase_if(listeners, [&](const Ref<AudioListener>& each) { return !each || each == this; });
    listeners.emplace_back(this);
}

void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    PlayAlone(std::move(clip), position, {.volume = volume, .spatialBlend = 1});
}

void PlayClip(AudioClipPtr clip, float volume) { PlayAlone(std::move(clip), {}, {.volume = volume}); }

}  // namespace platform
