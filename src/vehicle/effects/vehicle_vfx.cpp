/*
 * Turns wheel contact and collisions into particles and skid marks. Awake finds the vehicle,
 * subscribes to its events and sets up one trail slot per wheel; Update then goes through the
 * wheels, emitting ground particles and starting, moving or ending trails. Trails circulate
 * between ActiveTrails and FreeTrails, with a wait in between while a finished mark stays visible.
 * Ground particles and released trails live below ParentForEffects, apart from the vehicle, so
 * that they do not move with it.
 */
#include "vehicle/effects/vehicle_vfx.h"

#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/loading.h"
#include "vehicle/vehicle_controllers.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

constexpr float OffsetHitHeightForTrail = 0.05f;
constexpr float kFullEffectSpeed = 30;  // m/s

}  // namespace

void VehicleVFX::Awake() {
    if (TrailRef) TrailRef->Owner().SetActive(false);
    Vehicle = Owner().GetInParent<VehicleControllers>();
    if (!Vehicle) return RefuseToRun();
    Vehicle->BeforeResetVehicleAction.Subscribe(this, &VehicleVFX::ReleaseAllTrails);
    Vehicle->CollisionAction.Subscribe(this, &VehicleVFX::PlayCollision);
    Vehicle->CollisionStayAction.Subscribe(this, &VehicleVFX::PlayScraping);
    // The holder is static and shared between vehicles, so OnDestroy removes just this vehicle's
    // child of it.
    if (!EffectsHolder) EffectsHolder = Object::Create("Effects Holder");
    ParentForEffects = EffectsHolder->AddChild(fmt::format("Effects for {0}", Vehicle->Owner().name));
    ActiveTrails.resize(Vehicle->Wheels.size());
}

void VehicleVFX::RefuseToRun() {
    LogError("[{0}] VehicleVFX without VehicleController in parent", Owner().name);
    SetEnabled(false);
}

void VehicleVFX::OnDestroy() {
    if (ParentForEffects) ParentForEffects->Destroy();
}

void VehicleVFX::Update() {
    const float chance = random.Value();
    for (std::size_t i = 0; i < ActiveTrails.size(); ++i) {
        Wheel& wheel = *Vehicle->Wheels[i];
        const bool onGround = !wheel.IsDead() && wheel.IsGrounded();
        const bool slipping = onGround && (wheel.HasForwardSlip() || wheel.HasSideSlip());
        // Visibility holds back the particles but not the trails below.
        if (onGround && wheel.CurrentGroundConfig() && Vehicle->VehicleIsVisible())
            EmitFromGround(wheel, slipping, chance);
        if (TrailRef) UpdateTrail(wheel, ActiveTrails[i], slipping && !wheel.StopEmitFX);
    }
}

void VehicleVFX::EmitFromGround(const Wheel& wheel, bool slipping, float chance) {
    const GroundConfig& ground = *wheel.CurrentGroundConfig();
    const Ref<ParticleSystem> system = GroundParticles(slipping ? ground.SlipParticles : ground.IdleParticles);
    if (!system) return;
    // Pi / 30 turns rpm into radians a second, so a 0.3 m wheel at 1000 rpm gives about 31.4 m/s.
    // Taking the larger value keeps the effect strong both for a wheel spinning in place and for a
    // locked one sliding.
    const float speed = std::max(Vehicle->CurrentSpeed, wheel.Radius() * kPi * wheel.RPM() / 30);
    const float strength = chance * (ground.SpeedDependent ? Clamp01(speed / kFullEffectSpeed) : 1) *
                           (ground.TemperatureDependent ? wheel.WheelTemperature : 1);
    const WheelHit& hit = wheel.Hit;
    system->Emit(
        {.position = hit.point,
         .velocity = hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip + Vehicle->RB->velocity,
         .size = std::max(strength * system->startSize, 1.f),
         .lifetime = strength * system->startLifetime,
         .color = system->startColor});
}

Ref<ParticleSystem> VehicleVFX::GroundParticles(const std::string& address) {
    if (address.empty()) return nullptr;
    const auto [entry, isNew] = groundParticles.try_emplace(address);
    // A failed load stays in the map as an empty entry, so the address is not tried again.
    if (isNew)
        if (const Ref<Object> made = The<Library>().Instantiate(address, {}, ParentForEffects))
            entry->second = made->Get<ParticleSystem>();
    return entry->second;
}

void VehicleVFX::UpdateTrail(Wheel& wheel, Ref<TrailRenderer>& trail, bool drawing) {
    if (!drawing) return ReleaseTrail(trail);
    if (!trail) {
        trail = TakeTrail();
        trail->Owner().SetParent(&wheel.Owner());
    }
    // Down from the wheel's centre by its radius less the offset: a radius of 0.35 puts the trail
    // 0.3 below, just above the ground.
    trail->Owner().SetPosition(wheel.WheelView->Position() +
                               wheel.Owner().Up() * (OffsetHitHeightForTrail - wheel.Radius()));
}

Ref<TrailRenderer> VehicleVFX::TakeTrail() {
    // The pool grows only when it is empty. The look is copied from TrailRef on each take, so a
    // reused trail follows later changes to the pattern.
    if (FreeTrails.empty())
        FreeTrails.push_back(ParentForEffects->AddChild(TrailRef->Owner().name)->Add<TrailRenderer>());
    const Ref<TrailRenderer> trail = FreeTrails.front();
    FreeTrails.pop_front();
    trail->texture = TrailRef->texture;
    trail->color = TrailRef->color;
    trail->width = TrailRef->width;
    trail->time = TrailRef->time;
    trail->Owner().SetActive(true);
    return trail;
}

void VehicleVFX::ReleaseTrail(Ref<TrailRenderer>& slot) {
    // The slot is emptied at once, so the wheel can start a new trail while this one stays in the
    // world for its own time; the delayed step then clears its points before reuse.
    const Ref<TrailRenderer> trail = std::exchange(slot, nullptr);
    if (!trail) return;
    trail->Owner().SetParent(ParentForEffects);
    const auto shelve = [this, trail] {
        trail->Clear();
        trail->Owner().SetActive(false);
        FreeTrails.push_back(trail);
    };
    Invoke(shelve, trail->time);
}

void VehicleVFX::ReleaseAllTrails() {
    for (Ref<TrailRenderer>& trail : ActiveTrails) ReleaseTrail(trail);
}

void VehicleVFX::PlayCollision(VehicleControllers& vehicle, const Collision& collision) {
    // The cooldown is asked last, so a collision without contacts or out of sight does not use it
    // up.
    if (collision.contacts.empty() || !vehicle.VehicleIsVisible() || !bursts.Take(Time().now, MinTimeBetweenCollisions))
        return;
    // Just the speed into the surface counts: (3, -4, 0) against the normal (0, 1, 0) gives 4, and
    // sliding along a wall gives nearly 0.
    const float strength = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
    const CollissionParticles* entry = FirstCovering(CollisionParticlesList, collision.object->GetLayer(), strength);
    const Ref<ParticleSystem> system = entry ? entry->Particles : DefaultCollisionParticles;
    if (!system) return;
    for (const ContactPoint& contact : collision.contacts) {
        system->Owner().SetPosition(contact.point);
        system->Play();
    }
}

void VehicleVFX::PlayScraping(VehicleControllers& vehicle, const Collision& collision) {
    // Going through PlayCollision makes scraping share one cooldown with collisions.
    if (IsScraping(vehicle, collision)) PlayCollision(vehicle, collision);
}

}  // namespace Torvik
