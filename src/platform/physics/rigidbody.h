#pragma once

#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

namespace simulation {
class Body;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};

enum class ForceMode {
    Force,          ///< newtons, for one step
    Acceleration,   ///< the same, whatever the mass
    Impulse,        ///< newton seconds
    VelocityChange  ///< the same, whatever the mass
};

/// A continuous body is swept along its path when it is fast, so that it passes through nothing.
enum class CollisionDetection { Discrete, Continuous };

struct FrozenAxes {
    bool x = false, y = false, z = false;
    bool operator==(const FrozenAxes&) const = default;
};

/// Hands an object's pose to the simulation. Its shape is the colliders on and below the object, down to the next
/// body, and it collides by the object's layer. Every field may be written at any time.
///
/// A pose written to the object (or to an ancestor) teleports the body. A body below another moves on its own,
/// unless it is kinematic.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;             ///< kg
    float drag = 0;             ///< share of the velocity lost per second
    float angularDrag = 0.05f;  ///< the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;  ///< moved only by the game; it pushes others and is not pushed
    bool interpolate = true;   ///< outside the physics step the object stands between the last two steps' poses
    CollisionDetection collisionDetection = CollisionDetection::Continuous;
    FrozenAxes freezePosition;          ///< world axes
    FrozenAxes freezeRotation;          ///< the body's own axes
    std::optional<Vec3> centerOfMass;   ///< metres along the body's axes; from the colliders when unset
    std::optional<Vec3> inertiaTensor;  ///< kg m² about the body's axes; from the colliders when unset

    Vec3 velocity;                  ///< of the centre of mass, m/s
    Vec3 angularVelocity;           ///< about the world's axes, radians per second
    float maxAngularVelocity = 20;  ///< radians per second

    /// The simulated pose, which the object may trail by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports the body and its object.
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    /// A kinematic body travels there in the next step, carrying and pushing what it touches. Any other is put
    /// there at once. Either is drawn moving smoothly.
    void MovePosition(Vec3 value);
    void MoveRotation(Quat value);

    /// The values in use, set or derived.
    Vec3 CenterOfMass() const;
    Vec3 WorldCenterOfMass() const;
    Vec3 InertiaTensor() const;
    Vec3 GetPointVelocity(Vec3 worldPoint) const;

    // All take effect in the next step. The relative forms are in the body's axes, the others in the world's.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

    /// A body without wheels that has come to rest sleeps until it is touched, pushed or moved.
    bool IsSleeping() const;

private:
    friend class simulation::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;
    /// Its state in the simulation, brought up to date.
    simulation::Body& Current() const;

    std::unique_ptr<simulation::Body> body;
};

}  // namespace platform
