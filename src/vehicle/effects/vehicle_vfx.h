#pragma once

#include <deque>
#include <map>

#include "vehicle/contact_effects.h"

namespace platform {
class ParticleSystem;
class TrailRenderer;
}  // namespace platform

namespace Torvik {

class Wheel;

/// What any kit vehicle leaves behind: dust and smoke from its wheels, skid marks, and bursts where it hits
/// something. It stands below the vehicle's root. An effect that is not given is left out.
class VehicleVFX : public Component {
public:
    struct CollissionParticles : ContactRange {
        Ref<ParticleSystem> Particles;
    };

    float MinTimeBetweenCollisions = 0.1f;
    Ref<ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;  ///< by the speed into the surface
    Ref<TrailRenderer> TrailRef;                              ///< the pattern of a skid mark, on an object of its own

    Ref<Object> ParentForEffects;  ///< holds what stays behind in the world; made at creation

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RefuseToRun();

    Ref<VehicleControllers> Vehicle;

private:
    void EmitFromGround(const Wheel& wheel, bool slipping, float chance);
    Ref<ParticleSystem> GroundParticles(const std::string& address);

    void UpdateTrail(Wheel& wheel, Ref<TrailRenderer>& trail, bool drawing);
    Ref<TrailRenderer> TakeTrail();
    void ReleaseTrail(Ref<TrailRenderer>& trail);
    void ReleaseAllTrails();

    void PlayCollision(VehicleControllers& vehicle, const Collision& collision);
    void PlayScraping(VehicleControllers& vehicle, const Collision& collision);

    static inline Ref<Object> EffectsHolder;
    std::vector<Ref<TrailRenderer>> ActiveTrails;  ///< by wheel
    std::deque<Ref<TrailRenderer>> FreeTrails;
    std::map<std::string, Ref<ParticleSystem>> groundParticles;
    Cooldown bursts;
    RandomStream random;
};

}  // namespace Torvik
