#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

struct MixFrame;

/// What a source plays, and how. Any of it may change while it plays.
struct AudioSettings {
    AudioClipPtr clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< speed of playing; 0 holds the sound, silent
    bool loop = false;
    bool playOnAwake = false;  ///< plays whenever the source becomes live
    float spatialBlend = 0;    ///< 0 is heard the same everywhere, 1 comes from the object's place
    float minDistance = 5;     ///< m; beyond it the loudness halves as the distance doubles
    float maxDistance = 150;   ///< m; where it has faded to nothing
    bool evenFalloff = false;  ///< fades evenly between the two distances instead
};

/// Plays sounds at its object while it is live. Playing follows the engine's real-time clock, never the sound card,
/// so a run is the same whether it is heard or not.
class AudioSource : public Component, public AudioSettings {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSettings settings) : AudioSettings(std::move(settings)) {}

    /// Plays `clip` from its start.
    void Play();
    /// Plays a clip once, over whatever else is playing, at the source's pitch and `volumeScale` times its volume.
    /// A missing clip plays nothing.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop() { voices.clear(); }
    /// `clip` or a one-shot.
    bool IsPlaying() const { return !voices.empty(); }

private:
    friend class AudioMixer;

    struct Voice {
        std::uint64_t id;
        AudioClipPtr clip;
        float volumeScale;
        bool oneShot;
        float time = 0;  ///< seconds into the clip
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Begin(AudioClipPtr sound, float volumeScale, bool oneShot);
    void FollowClip();
    void Describe(const Pose* listener, MixFrame& frame) const;
    void Advance(float seconds);

    std::vector<Voice> voices;
    bool listed = false;  ///< the mixer knows it
};

/// The ear. The one that became live last is used; with none, placed sounds are not heard.
class AudioListener : public Component {
    void OnEnable() override;
};

/// Plays a clip once at a place in the world.
void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1);
/// Plays a clip once, heard the same everywhere.
void PlayClip(AudioClipPtr clip, float volume = 1);

}  // namespace platform
