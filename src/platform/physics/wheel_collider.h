#pragma once

#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

namespace simulation {
class Tyre;
}

class Collider;
class Rigidbody;

/// Grip over slip: it rises to the extremum, falls to the asymptote and stays there. A value times `stiffness` is
/// the tyre's force over its load, so 1 is about 1 g.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    float Evaluate(float slip) const;
};

struct SuspensionSpring {
    float spring = 35000;  ///< N/m
    float damper = 4500;   ///< N s/m
    /// Where the wheel rests under its share of the body's weight, whatever the spring: 0 extended, 1 compressed.
    float targetPosition = 0.5f;
};

/// Where a wheel met the ground in the last step. Slips are sliding speeds over the rolling speed (at least 4 m/s).
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;
    Vec3 sidewaysDir;        ///< to the wheel's right
    float force = 0;         ///< the load, in newtons
    float forwardSlip = 0;   ///< positive when the tread outruns the ground forwards; -1 when locked at speed
    float sidewaysSlip = 0;  ///< positive when sliding to the right; the tangent of the slip angle
};

/// A sprung wheel with a tyre, on the nearest Rigidbody at or above its object. Its centre travels from `center`
/// (compressed) down the object's y axis by `suspensionDistance`. Lengths are metres whatever the object's scale,
/// and every field may be written at any time.
///
/// Spring, tyre and brake are solved implicitly, all of a body's wheels together, so they are stable at any
/// stiffness and speed, and a braked wheel holds without creeping.
class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    Vec3 center;
    float radius = 0.33f;
    float mass = 20;                   ///< kg; gives the spin its inertia, as a disc
    float drivetrainInertia = 0;       ///< kg m² of whatever turns with the wheel; it calms wheelspin
    float wheelDampingRate = 0.05f;    ///< N m lost per radian per second
    float rollingResistance = 0.012f;  ///< as a share of the load
    float suspensionDistance = 0.2f;
    SuspensionSpring suspensionSpring;
    float forceAppPointDistance = 0;  ///< tyre forces act this far above the ground; higher means less body roll
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};
    /// How far slip in one direction uses up the grip in the other: 0 not at all, 1 as in a real tyre.
    float slipCoupling = 1;

    float motorTorque = 0;  ///< N m, positive forwards
    float brakeTorque = 0;  ///< N m
    float steerAngle = 0;   ///< degrees, positive to the right; toe is added here
    float barForce = 0;     ///< newtons that an anti-roll bar adds to the spring
    /// Degrees that the top leans to the left. The tyre pulls that way, and grips better that way and worse all others.
    float camberAngle = 0;

    /// How finely a step is solved, below and above a speed in m/s. Twenty sub-steps buy one pass of the solver.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    float Rpm() const;
    void SetRpm(float value);
    bool IsGrounded() const;
    std::optional<WheelHit> GetGroundHit() const;
    /// 0 extended, 1 compressed.
    float Compression() const;
    /// The part of the body's mass that rests on this wheel.
    float SprungMass() const;
    /// The wheel's centre, steered, tilted and spun; interpolated as its body is.
    Pose GetWorldPose() const;
    Ref<Rigidbody> AttachedBody() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    std::unique_ptr<simulation::Tyre> tyre;
};

}  // namespace platform
