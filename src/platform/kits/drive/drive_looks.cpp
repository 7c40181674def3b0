/*
 * Shows the state of the car each frame through lamps, gauges, skid marks and particles. Each
 * component reads the drivetrain or the car's switches in its own Update. A lamp glides towards
 * the brightness that Wanted gives, and touches its lens and beam only while its brightness
 * changes. DriveEffects passes each wheel on the ground to ThrowUp, which decides by chance
 * whether to emit a puff.
 */
#include "platform/kits/drive/drive_looks.h"

#include "platform/kits/solvar_car_controller.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/loading.h"

namespace platform {
namespace {

constexpr double kBlinkSeconds = 0.8;
constexpr float kPuffsPerSecond = 22;

void Keep(const std::vector<Ref<ParticleSystem>>& systems, bool playing) {
    // Acts only on a change, since this is called each frame.
    for (const Ref<ParticleSystem>& system : systems)
        if (system->IsPlaying() != playing) playing ? system->Play() : system->Stop();
}

}  // namespace

float Solvar_Light::Wanted() const {
    const auto blinks = [&](IndicatorsOn side) {
        const bool on = car->indicatorsOn == side || car->indicatorsOn == IndicatorsOn::All;
        // Lit for the first 0.4 s of each 0.8 s: at 1.7 s yes, at 2.1 s no. The lamps read the
        // same clock, so they blink together.
        return on && std::fmod(Time().now, kBlinkSeconds) < kBlinkSeconds / 2;
    };
    switch (kind) {
        case Kind::Head:
            return car->highBeamHeadLightsOn ? 1.4f : car->lowBeamHeadLightsOn;
        case Kind::Tail:
            return car->lowBeamHeadLightsOn * 0.55f;
        case Kind::Brake:
            // With a drivetrain this is the brake after the pedals may have been swapped for
            // reversing, not the pedal itself.
            return (car->drivetrain ? car->drivetrain->command.brake : car->brakeInput) > 0.1f;
        case Kind::TurnLeft:
            return blinks(IndicatorsOn::Left);
        case Kind::TurnRight:
            return blinks(IndicatorsOn::Right);
        default:
            return car->drivetrain->transmission.gear < 0;
    }
}

void Solvar_Light::Update() {
    const float next = MoveTowards(brightness, Wanted(), 14 * Time().delta);
    // MoveTowards lands exactly on its target, so a settled lamp compares equal and leaves here.
    if (std::exchange(brightness, next) == next) return;
    lens->OwnMaterial()->emission = glow.Shaded(1.6f * brightness);
    if (beam) AimBeam();
}

/// The high beam reaches further, and is dipped less.
void Solvar_Light::AimBeam() {
    beam->SetEnabled(brightness > 0);
    beam->intensity = 2 * brightness;
    // At brightness 1 this gives 35, at the high beam's 1.4 it gives 35 * 1.96 = 68.6.
    beam->range = 35 * Square(brightness);
    beam->Owner().SetLocalRotation(Euler(brightness > 1 ? 1 : 6, 0, 0));
}

void DriveGauges::Update() {
    const auto point = [&](Ref<Object> needle, float share) {
        // A sweep of 240 runs from 120 degrees at share 0 to -120 at share 1.
        if (needle) needle->SetLocalRotation(Euler(0, 0, needleSweep * (0.5f - Clamp01(share))));
    };
    point(speedNeedle, std::abs(drivetrain->ForwardSpeed()) / fullSpeed);
    point(revNeedle, drivetrain->engine.rpm / fullRpm);
    steer = Lerp(steer, drivetrain->wheels[0]->WheelCollider->steerAngle / drivetrain->steerLock, 14 * Time().delta);
    steeringWheel->SetLocalRotation(Euler(0, 0, -steer * steeringLock));
}

void DriveEffects::Update() {
    for (std::size_t i = 0; i < skidMarks.size(); ++i) {
        const RoadWheel& wheel = *drivetrain->wheels[i];
        const std::optional<WheelHit> hit = wheel.WheelCollider->GetGroundHit();
        skidMarks[i]->emitting = wheel.Skid() > 0.1f;
        if (!hit) continue;
        const Vec3 tread = wheel.model->Position() - hit->normal * (wheel.WheelCollider->radius - 0.02f);
        skidMarks[i]->Owner().SetPosition(tread);
        ThrowUp(wheel, *hit);
    }
    Keep(exhausts, drivetrain->engine.running);
    Keep(boostFlames, drivetrain->engine.boosting);
}

void DriveEffects::ThrowUp(const RoadWheel& wheel, const WheelHit& hit) {
    const bool sliding = wheel.Skid() > 0.2f;
    const float strength = sliding ? wheel.Skid() : InverseLerp(3, 25, std::abs(drivetrain->ForwardSpeed()));
    // At full strength and 60 frames a second the chance is 22 / 60 = 0.37 a frame, so the puffs
    // per second do not hang on the frame rate.
    if (random.Range(0.f, 1.f) >= strength * kPuffsPerSecond * Time().delta) return;
    const std::string address = particlesOf(wheel.GetFooting(), sliding);
    if (address.empty()) return;
    Ref<ParticleSystem>& system = particles[address];
    // Made at the first need and then shared by the wheels that ask for the same address.
    if (!system) system = The<Library>().Instantiate(address, {}, &Owner())->Get<ParticleSystem>();
    const Vec3 kick = hit.normal - hit.forwardDir * Clamp(hit.forwardSlip * 3, -2, 3);
    system->Emit({.position = hit.point + hit.normal * 0.15f,
                  .velocity = kick * system->startSpeed * random.Range(0.5f, 1.f),
                  .size = system->startSize * Lerp(0.5f, 0.9f, strength) * random.Range(0.7f, 1.f),
                  .lifetime = std::min(system->startLifetime, 2.f) * random.Range(0.5f, 1.f),
                  .color = system->startColor,
                  .roll = random.Range(0.f, 2 * kPi)});
}

}  // namespace platform
