// VehicleSFX: tyres and suspension.

#include "vehicle/sound/vehicle_sfx.h"
#include "vehicle/vehicle_controllers.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

constexpr float kSkidSlip = 0.9f;
constexpr float kFadeRate = 10;        // a second
constexpr float kFadedOut = 0.001f;    // the fade alone would never get to 0
constexpr float kSettlingTime = 0.5f;  // seconds after a scene load in which cars drop onto their springs

// Empty when no wheel is alive; of equals, the first wins.
Ref<Wheel> MostCompressed(const std::vector<Ref<Wheel>>& wheels) {
    Ref<Wheel> most;
    for (const Ref<Wheel>& wheel : wheels)
        if (wheel && !wheel->IsDead() && (!most || wheel->SuspensionPosDiff > most->SuspensionPosDiff)) most = wheel;
    return most;
}

}  // namespace

void VehicleSFX::SetUpWheels() {
    AudioSource& source = *WheelsEffectSourceRef;
    source.volume = 0;
    // If a listed ground rolls with the clip that the reference already holds, the reference
    // becomes that ground's source and SoundOf makes no copy for it.
    const auto served = std::ranges::find(GroundSounds, source.clip, &GroundSound::IdleGroundClip);
    if (!source.clip)
        source.Stop();
    else if (served != GroundSounds.end())
        (WheelSounds[served->GroundType] = *served).Source = &source;
    // SoundOf falls back to the first entry of GroundSounds, so the step must not run on an empty
    // list.
    if (!GroundSounds.empty()) UpdateAction.Subscribe(this, &VehicleSFX::UpdateWheels);
}

void VehicleSFX::UpdateWheels() {
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (!wheel || wheel->IsDead() || !wheel->CurrentGroundConfig()) continue;
        GroundSound& sound = SoundOf(wheel->CurrentGroundConfig()->GroundType);
        ++sound.WheelsCount;
        sound.Slip = std::max(sound.Slip, wheel->SlipNormalized);
    }
    // Goes over every ground met so far, not just those under the wheels now, so that a ground
    // just left can fade out.
    for (auto& [type, sound] : WheelSounds) UpdateGroundSound(sound);
}

VehicleSFX::GroundSound& VehicleSFX::SoundOf(GroundType type) {
    const auto [entry, isNew] = WheelSounds.try_emplace(type);
    GroundSound& sound = entry->second;
    if (!isNew) return sound;
    const auto listed = std::ranges::find(GroundSounds, type, &GroundSound::GroundType);
    // An unlisted ground copies the first entry's clips but is stored under its own type, so it
    // still has its own source, slip and wheel count.
    sound = listed != GroundSounds.end() ? *listed : GroundSounds.front();
    sound.Source = WheelsEffectSourceRef->Owner().Add<AudioSource>(AudioSettings(*WheelsEffectSourceRef));
    sound.Source->volume = 0;
    sound.Source->Stop();
    return sound;
}

void VehicleSFX::UpdateGroundSound(GroundSound& sound) const {
    const bool skidding = sound.Slip >= kSkidSlip;
    const AudioClipPtr& clip = skidding ? sound.SlipGroundClip : sound.IdleGroundClip;
    const bool heard = clip && sound.WheelsCount > 0 && SpeedShare() > 0;
    // Rolling at 15 m/s aims at 0.5; skidding depends on slip alone, so a slip of 0.9 aims at 0.4
    // whatever the speed.
    const float target = !heard ? 0 : skidding ? Clamp01(sound.Slip - 0.5f) : SpeedShare();

    AudioSource& source = *sound.Source;
    source.minDistance = 0.25f;
    if (clip) source.clip = clip;
    source.volume = Lerp(source.volume, target, Time().delta * kFadeRate);
    // The target counts too, or a sound that has only begun to rise from silence would be cut off
    // again.
    if (std::max(source.volume, target) < kFadedOut) source.volume = 0;
    source.pitch = Lerp(0.7f, 1.2f, source.volume);
    KeepPlaying(source, source.volume > 0);
    // Cleared after use, because UpdateWheels gathers both anew in the next frame.
    sound.Slip = 0;
    sound.WheelsCount = 0;
}

void VehicleSFX::FixedUpdate() {
    const Ref<Wheel> wheel = MostCompressed(Vehicle->Wheels);
    if (!wheel || Time().now - Time().sceneLoadedAt < kSettlingTime) return;
    // A difference of 0.1 on a suspension distance of 0.2 gives 0.2, which just reaches the
    // default low threshold and plays at volume 0.6.
    const float force = wheel->SuspensionPosDiff * wheel->WheelCollider->suspensionDistance * 10;
    const AudioClipPtr clip = SuspensionClip(force);
    // The cooldown belongs to the clip, so a hard knock can follow a soft one at once.
    if (clip && knocks[clip].Take(Time().now, MinTimeBetweenSuspensionSounds)) PlayOnce(clip, Clamp01(force + 0.4f));
}

// A level without a clip falls through to the next lower one: with the default thresholds, a force
// of 0.7 plays the medium clip when there is no high one.
AudioClipPtr VehicleSFX::SuspensionClip(float force) const {
    if (force >= HighSuspensionForce && HighSuspensionClip) return HighSuspensionClip;
    if (force >= MediumSuspensionForce && MediumSuspensionClip) return MediumSuspensionClip;
    return force >= LowSuspensionForce ? LowSuspensionClip : nullptr;
}

}  // namespace Torvik
