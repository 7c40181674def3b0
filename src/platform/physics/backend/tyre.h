#pragma once

#include <glm/mat3x3.hpp>

#include "platform/physics/wheel_collider.h"

namespace platform::simulation {

class Body;

/// Before forces are applied: finds what each wheel of the body stands on.
void FindGround(Body& body);
/// After them: changes the body's velocities by what its springs, tyres and brakes do in this step.
void SolveWheels(Body& body);

/// A body's motion while its wheels are being solved.
struct Chassis {
    Vec3 velocity;
    Vec3 spin;
    Vec3 center;  ///< of mass
    Vec3 inverseMass;
    glm::mat3 inverseInertia;
};

/// One direction in which a wheel pushes the chassis.
class Thrust {
public:
    /// Aims it for a new step, and gives at once `kept` of the last step's impulse as a first guess.
    void Aim(Chassis& chassis, Vec3 point, Vec3 direction, Vec3 groundVelocity, float kept);
    /// Over the ground.
    float Speed(const Chassis& chassis) const {
        return Dot(chassis.velocity, along) + Dot(chassis.spin, lever) - groundSpeed;
    }
    float SpeedWithout(const Chassis& chassis) const { return Speed(chassis) - impulse * compliance; }
    void Set(Chassis& chassis, float value) {
        const float change = value - impulse;
        chassis.velocity += velocityGain * change;
        chassis.spin += spinGain * change;
        impulse = value;
    }
    Vec3 WorldImpulse() const { return along * impulse; }

    float impulse = 0;
    float compliance = 0;  ///< speed gained per impulse

private:
    Vec3 along, lever, velocityGain, spinGain;
    float groundSpeed = 0;
};

/// A wheel collider's side of the simulation. Pairs hold a forward and a sideways value.
class Tyre {
public:
    explicit Tyre(WheelCollider& wheel) : wheel(wheel) {}

    // A step, in order.
    void FindGround(const Body& body);
    void Begin(Chassis& chassis);
    void Solve(Chassis& chassis);
    void Finish();
    /// In place of the three above, under a kinematic body.
    void RollAlong();

    void LeaveGround();
    float RestLength() const { return wheel.suspensionDistance * (1 - wheel.suspensionSpring.targetPosition); }
    int Passes(float speed) const;

    WheelCollider& wheel;
    std::optional<WheelHit> hit;
    float sprungMass = 0;
    Vec3 mount;                   ///< the top of its travel, in the world
    std::optional<float> length;  ///< how far down from there it is; unknown before the first step
    float previousLength = 0;
    float spin = 0;   ///< radians per second
    float angle = 0;  ///< radians

    float substepSpeed = 0;
    int substepsBelow = 80;
    int substepsAbove = 80;

private:
    Vec3 EasedNormal(Vec3 normal);
    void TrackCreep(Vec3 velocity);
    void SolveSuspension(Chassis& chassis);
    void SolveRolling(Chassis& chassis, float grip);
    float Inertia() const;

    Thrust support, traction, cornering;
    Ref<Rigidbody> groundBody;
    Vec3 up;
    Vec3 groundVelocity;
    Vec3 lastNormal;  ///< as the ray found it
    float rollingSpeed = 0;
    float freeSpin = 0;  ///< what the motor alone would make of the spin
    Vec2 slip;
    Vec2 creep;  ///< how far the tread of a standing wheel has been dragged
};

}  // namespace platform::simulation
