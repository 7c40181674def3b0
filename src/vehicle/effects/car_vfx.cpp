/*
 * Adds exhaust, boost, backfire and engine smoke to the effects of a general vehicle. Awake hooks
 * the car's events to these particles, and Update emits by engine load and boost each frame.
 * Update uses Car unchecked: where Awake finds none, RefuseToRun has switched the component off.
 */
#include "vehicle/effects/car_vfx.h"

#include "platform/render/particle_system.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damageable_object.h"

namespace Torvik {
namespace {

constexpr float kLeastLoadForExhaust = 0.1f;

void EmitOneEach(const CarVFX::Systems& systems) {
    for (const Ref<ParticleSystem>& system : systems)
        if (system) system->Emit(1);
}

void Show(const Ref<ParticleSystem>& system, bool shown) {
    if (system) system->Owner().SetActive(shown);
}

}  // namespace

void CarVFX::Awake() {
    VehicleVFX::Awake();
    // The base has already refused to run in this case.
    if (!Vehicle) return;
    Car = Vehicle.As<CarController>();
    if (!Car) return RefuseToRun();
    ShowEngineDamage(1);
    if (const Ref<DamageableObject> engine = Car->EngineDamageableObject)
        engine->OnChangeHealthAction.Subscribe(this,
                                               [this, engine](float) { ShowEngineDamage(engine->HealthPercent); });
    Car->BackFireAction.Subscribe(this, [this] { EmitOneEach(BackFireParticles); });
    Car->OnStartEngineAction.Subscribe(this, [this](float delay) { StartRoutine(PuffAtStart(delay)); });
}

void CarVFX::Update() {
    VehicleVFX::Update();
    if (Car->EngineLoad >= kLeastLoadForExhaust) EmitOneEach(ExhaustParticles);
    if (Car->InBoost && Car->CurrentAcceleration > 0) EmitOneEach(BoostParticles);
}

void CarVFX::ShowEngineDamage(float health) {
    Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
    // This range includes the next: health 0.6 shows the first system alone, 0.2 the second and
    // third together.
    Show(EngineHealth50Particles, health <= 0.5f);
    Show(EngineHealth25Particles, health <= 0.25f);
}

Routine CarVFX::PuffAtStart(float startDelay) {
    // A delay of 2 s means 1 s of silence, then 1 s of puffs.
    co_await Seconds{startDelay / 2};
    for (float left = startDelay / 2; left > 0; left -= Time().delta) {
        EmitOneEach(ExhaustParticles);
        co_await NextFrame{};
    }
}

}  // namespace Torvik
