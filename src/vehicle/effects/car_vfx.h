#pragma once

#include "vehicle/effects/vehicle_vfx.h"

namespace Torvik {

class CarController;

/// A car's effects: those of any vehicle, and its exhaust, flames and the smoke of a damaged engine.
class CarVFX : public VehicleVFX {
public:
    using Systems = std::vector<Ref<ParticleSystem>>;

    Systems ExhaustParticles, BackFireParticles, BoostParticles;
    Ref<ParticleSystem> EngineHealth75Particles;  ///< its object is on while the engine has 50 to 75 % of its health
    Ref<ParticleSystem> EngineHealth50Particles;  ///< from 50 % down
    Ref<ParticleSystem> EngineHealth25Particles;  ///< from 25 % down

private:
    void Awake() override;
    void Update() override;
    void ShowEngineDamage(float health);
    Routine PuffAtStart(float startDelay);

    Ref<CarController> Car;
};

}  // namespace Torvik
