/*
 * Connects a vehicle's sounds to the vehicle above them and holds the helpers that the sound
 * groups share. Start stops early without a vehicle; otherwise it sets up each group whose source
 * is usable, and the groups then run from the vehicle's events and from UpdateAction.
 */
#include "vehicle/sound/vehicle_sfx.h"

#include "vehicle/vehicle_controllers.h"

namespace Torvik {

Ref<VehicleSFX> VehicleControllers::VehicleSounds() {
    // Kept once found; until then each call searches again.
    if (!sounds) sounds = Owner().GetInChildren<VehicleSFX>();
    return sounds;
}

void VehicleSFX::Start() {
    Vehicle = Owner().GetInParent<VehicleControllers>();
    if (!Vehicle) {
        LogError("[{0}] VehicleSFX without VehicleController in parent", Owner().name);
        return SetEnabled(false);
    }
    if (IsUsable(OtherEffectsSource)) Vehicle->CollisionAction.Subscribe(this, &VehicleSFX::PlayCollision);
    if (IsUsable(WheelsEffectSourceRef)) SetUpWheels();
    if (IsUsable(FrictionEffectSourceRef)) SetUpFriction();
}

void VehicleSFX::OnDestroy() {
    for (const auto& [type, sound] : WheelSounds)
        if (sound.Source) sound.Source->Stop();
    for (const auto& [clip, sound] : FrictionSounds)
        if (sound.Source) sound.Source->Stop();
}

// Also switches on a listener that is there but disabled.
void VehicleSFX::AddStudioListiner() { Owner().Root()->GetOrAdd<AudioListener>()->SetEnabled(true); }

void VehicleSFX::RemoveStudioListiner() {
    if (const Ref<AudioListener> listener = Owner().Root()->Get<AudioListener>()) listener->Destroy();
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
    constexpr float kInterval = 0.5f;
    // Indexed by the value of GlassShardsType, so the order must match; None has no clip.
    const AudioClipPtr clips[] = {nullptr, EasyShardsClip, MediumShardsClip, HardShardsClip};
    // Each kind has its own cooldown, so light shards do not hold back heavy ones.
    if (shards[type].Take(Time().unscaledNow, kInterval)) PlayClipAtPoint(clips[static_cast<int>(type)], position);
}

void VehicleSFX::KeepPlaying(AudioSource& source, bool playing) {
    if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

void VehicleSFX::PlayOnce(const AudioClipPtr& clip, float volume) const {
    if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

// For example, 15 m/s gives 0.5.
float VehicleSFX::SpeedShare() const { return Clamp01(Vehicle->CurrentSpeed / 30); }

}  // namespace Torvik
