#pragma once

#include "platform/core/random.h"
#include "platform/render/effect.h"

namespace platform {

/// One particle, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 1;      ///< metres across, at birth
    float lifetime = 1;  ///< seconds
    Color color = kWhite;
    float age = 0;
    float roll = 0;  ///< radians
};

/// Smoke, dust, sparks and shards. Particles leave along the object's forward axis, stay behind in the world, and
/// fade out as they age.
class ParticleSystem : public Effect {
public:
    float startSize = 1;      ///< metres
    float startLifetime = 1;  ///< seconds
    float startSpeed = 1;     ///< m/s
    Color startColor = kWhite;
    float variation = 0.3f;  ///< size, lifetime and speed differ by up to this share
    float coneAngle = 20;    ///< from the axis; 180 is all round
    float radius = 0;        ///< of the ball in which they are born
    float growth = 1;        ///< size at death over size at birth
    float gravity = 0;       ///< share of the earth's; negative rises
    float drag = 0;          ///< share of the speed lost a second
    float stretch = 0;       ///< seconds of travel that a particle is drawn out over, as a spark is
    bool local = false;      ///< particles move with the object, as a flame at an exhaust does
    bool standing = false;   ///< puffs stand on their place, so that the ground they were born on does not cut them
    int maxParticles = 200;  ///< beyond it the oldest go

    float rate = 0;              ///< particles a second while playing
    int burst = 0;               ///< particles at each Play
    float duration = kInfinity;  ///< seconds that a Play lasts
    bool playOnEnable = true;    ///< starts the steady rate, without a burst

    /// Plays this system and those below it.
    void Play();
    /// Ends the emission of this system and those below it; what is in the air lives on.
    void Stop();
    bool IsPlaying() const { return playTimeLeft > 0; }
    void Emit(int count);
    void Emit(Particle particle);
    void Clear() { particles.clear(); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Shape(const Pose& eye, std::vector<EffectVertex>& triangles) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FollowOwner();
    void Advance(float seconds);
    float Varied(float value) { return value * (1 + random.Range(-variation, variation)); }

    std::vector<Particle> particles;  ///< oldest first
    RandomStream random;
    Pose lastPose;
    float playTimeLeft = 0;
    float owed = 0;  ///< the fraction of a particle that the rate has built up
};

}  // namespace platform
