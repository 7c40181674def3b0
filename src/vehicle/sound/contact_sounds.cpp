// VehicleSFX: hits and scraping.

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/sound/vehicle_sfx.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {
namespace {

constexpr float kLargestDivider = 40;

}  // namespace

void VehicleSFX::PlayCollision(VehicleControllers& vehicle, const Collision& collision) {
    // Visibility is tested first, so an unseen vehicle does not use up the cooldown.
    if (!vehicle.VehicleIsVisible() || !hits.Take(Time().now, MinTimeBetweenCollisions)) return;
    const float magnitude = collision.rigidbody ? Distance(vehicle.RB->velocity, collision.rigidbody->velocity)
                                                : Length(collision.relativeVelocity);
    const ColissionEvent* event = FirstCovering(CollisionEvents, collision.object->GetLayer(), magnitude);
    const bool bounded = event && std::isfinite(event->MaxMagnitudeCollision);
    // An event without an upper bound takes the default divider. A hit at 5 m/s in a range up to
    // 10 plays at half volume; a range up to 100 is cut to 40, so full volume comes at 40 m/s. A
    // divider of 0 means full volume and is never divided by.
    const float divider = Clamp(bounded ? event->MaxMagnitudeCollision : DefaultMagnitudeDivider, 0, kLargestDivider);
    PlayOnce(event ? event->AudioClip : DefaultCollisionClip, divider > 0 ? Clamp01(magnitude / divider) : 1);
}

void VehicleSFX::SetUpFriction() {
    // The reference serves its own clip, so that clip needs no copy.
    FrictionSounds[FrictionEffectSourceRef->clip] = {FrictionEffectSourceRef, Time().now};
    FrictionEffectSourceRef->Stop();
    UpdateAction.Subscribe(this, &VehicleSFX::UpdateFriction);
    Vehicle->CollisionStayAction.Subscribe(this, &VehicleSFX::PlayFriction);
}

void VehicleSFX::PlayFriction(VehicleControllers& vehicle, const Collision& collision) {
    if (!IsScraping(vehicle, collision)) return;
    const ColissionEvent* event =
        FirstCovering(FrictionEvents, collision.collider->Owner().GetLayer(), Length(collision.relativeVelocity));
    const AudioClipPtr& clip = event ? event->AudioClip : DefaultFrictionClip;
    FrictionSoundData& sound = FrictionSounds[clip];
    // The lookup above adds an empty entry for a new clip. It must get its source here, as
    // UpdateFriction uses the source of each entry unchecked.
    if (!sound.Source) {
        sound.Source = FrictionEffectSourceRef->Owner().Add<AudioSource>(AudioSettings(*FrictionEffectSourceRef));
        sound.Source->clip = clip;
    }
    KeepPlaying(*sound.Source, true);
    sound.LastFrictionTime = Time().now;
}

void VehicleSFX::UpdateFriction() {
    for (const auto& [clip, sound] : FrictionSounds) {
        AudioSource& source = *sound.Source;
        if (!source.IsPlaying()) continue;
        const auto since = static_cast<float>(Time().now - sound.LastFrictionTime);
        const bool over = since > PlayFrictionTime;
        source.pitch = over ? 0 : Lerp(0.4f, 1.2f, SpeedShare());
        // Speed sets the loudness and the time since the last contact fades it: with the default
        // 0.5 s, a contact 0.25 s ago leaves half.
        source.volume = SpeedShare() * InverseLerp(PlayFrictionTime, 0, since);
        if (over) source.Stop();
    }
}

}  // namespace Torvik
