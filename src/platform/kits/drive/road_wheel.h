#pragma once

#include <functional>

#include "platform/physics/wheel_collider.h"

namespace platform {

/// How a tyre holds in one direction, as multiples of the tyre that the vehicle came with.
struct TyreFriction {
    float stiffness = 1;  ///< higher reaches its grip with less slip
    float grip = 1;
};

/// What a wheel is rolling on.
struct Footing {
    float grip = 1;
    int surface = 0;  ///< indexes the tables of tyre sounds and effects
};

/// A wheel of either car kit, on the object of its collider. The tuning may be written at any time.
class RoadWheel : public Component {
public:
    Ref<platform::WheelCollider> WheelCollider;  ///< has the `suspensionDistance` and the `mass` to tune
    Ref<Object> model;                           ///< raised, steered and tilted
    Ref<Object> spinner;                         ///< its child that rolls
    std::function<Footing(const WheelHit&)> footingOf;
    float ratedLoad = 3000;  ///< newtons; the tyre grips less for its load above this, and more below
    float brakeTorque = 0;   ///< N m at full pedal

    float camber = 0;       ///< degrees; negative leans the top towards the car
    float Frontoffset = 0;  ///< metres outwards, on any axle
    TyreFriction longitudinal, lateral;

    /// -1 on the left, 1 on the right.
    float Side() const { return Sign(home.x); }
    const Footing& GetFooting() const { return footing; }
    /// Radians per second.
    float Spin() const { return WheelCollider->Rpm() * (kPi / 30); }
    /// The most torque that the tyre can put on the road now.
    float TorqueLimit() const;
    /// 0 while the tyre holds or is in the air, 1 in a full slide.
    float Skid() const;

    /// Sets the collider up for a step. `steer` and `lean` are degrees to the right.
    void Align(float steer, float lean, float gripScale);

private:
    void Awake() override;
    void LateUpdate() override;

    Vec3 home;
    WheelFrictionCurve stockForward, stockSideways;
    Footing footing;
};

/// The wheels of the front or of the rear, left then right, with the geometry that they share.
struct WheelGroup {
    std::vector<Ref<RoadWheel>> wheels;
    bool driven = false;
    float antiRollBarForce = 0;  ///< newtons when one wheel is fully up and the other fully down
    float toeAngle = 0;          ///< degrees that each wheel points outwards; negative is toe-in
    float casterAngle = 0;       ///< leans steered wheels into the turn; toes the others in as they rise
    bool ackermann = true;       ///< the inner wheel turns further than the outer

    /// The mean of its wheels, in radians per second.
    float Spin() const;
};

}  // namespace platform
