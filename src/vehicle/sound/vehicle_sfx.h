#pragma once

#include <map>

#include "platform/audio/audio_source.h"
#include "vehicle/contact_effects.h"
#include "vehicle/ground/ground_detection.h"

namespace Torvik {

/// The sounds that any kit vehicle makes: tyres, suspension, hits and scraping. It stands below the vehicle's root.
/// A source that is missing or inactive leaves its sounds out.
class VehicleSFX : public Component {
public:
    struct GroundSound {
        Torvik::GroundType GroundType = GroundType::Default;
        AudioClipPtr IdleGroundClip;  ///< rolling
        AudioClipPtr SlipGroundClip;  ///< skidding
        Ref<AudioSource> Source;
        float Slip = 0;       ///< the largest of this frame
        int WheelsCount = 0;  ///< on this ground in this frame
    };
    struct ColissionEvent : ContactRange {
        AudioClipPtr AudioClip;
    };
    enum class GlassShardsType { None, Easy, Medium, Hard };

    Ref<AudioSource> OtherEffectsSource;  ///< plays every one-shot

    float LowSuspensionForce = 0.2f, MediumSuspensionForce = 0.4f, HighSuspensionForce = 0.6f;
    AudioClipPtr LowSuspensionClip, MediumSuspensionClip, HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f;  ///< of one clip

    Ref<AudioSource> WheelsEffectSourceRef;  ///< copied for each ground that the wheels meet
    std::vector<GroundSound> GroundSounds;   ///< the first stands in for any ground that has none

    float MinTimeBetweenCollisions = 0.1f;
    float DefaultMagnitudeDivider = 20;  ///< the m/s of a hit at full volume, where no event's range says
    AudioClipPtr DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    Ref<AudioSource> FrictionEffectSourceRef;  ///< copied for each scraping clip
    float PlayFrictionTime = 0.5f;             ///< how long scraping takes to fade after the last contact
    AudioClipPtr DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    AudioClipPtr EasyShardsClip, MediumShardsClip, HardShardsClip;

    Event<> UpdateAction;  ///< the steps of every frame

    /// Puts the ear on the vehicle's root; takes it off again.
    void AddStudioListiner();
    void RemoveStudioListiner();
    /// At most twice a second for each kind.
    void PlayGlassShards(GlassShardsType type, Vec3 position);

protected:
    void Start() override;
    void Update() override { UpdateAction.SafeInvoke(); }
    void FixedUpdate() override;
    void OnDestroy() override;

    static bool IsUsable(const Ref<AudioSource>& source) { return source && source->Owner().IsActive(); }
    /// Starts or stops a source, unless it already is that way.
    static void KeepPlaying(AudioSource& source, bool playing);
    void PlayOnce(const AudioClipPtr& clip, float volume = 1) const;

    Ref<VehicleControllers> Vehicle;

private:
    struct FrictionSoundData {
        Ref<AudioSource> Source;
        double LastFrictionTime = 0;
    };

    void SetUpWheels();
    void UpdateWheels();
    GroundSound& SoundOf(GroundType type);
    void UpdateGroundSound(GroundSound& sound) const;
    AudioClipPtr SuspensionClip(float force) const;

    void PlayCollision(VehicleControllers& vehicle, const Collision& collision);
    void SetUpFriction();
    void PlayFriction(VehicleControllers& vehicle, const Collision& collision);
    void UpdateFriction();

    /// 0 at rest, 1 from 30 m/s.
    float SpeedShare() const;

    std::map<GroundType, GroundSound> WheelSounds;
    std::map<AudioClipPtr, FrictionSoundData> FrictionSounds;
    std::map<AudioClipPtr, Cooldown> knocks;
    std::map<GlassShardsType, Cooldown> shards;
    Cooldown hits;
};

/// What the kit asks of the sound system.
struct SoundHelper {
    static constexpr bool SoundSupportSplitScreen = false;

    /// Sound keeps to real time, so there is nothing to change.
    static void ChangeSoundTimeScale(float /*scale*/) {}
    static void TryAddAudioListiner(Object& object) { object.GetOrAdd<AudioListener>(); }
};

}  // namespace Torvik
