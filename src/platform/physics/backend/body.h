#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/backend/presence.h"
#include "platform/physics/rigidbody.h"

namespace platform::simulation {

class Fixture;
class Tyre;

/// A Rigidbody's side of the simulation. The component holds the velocities and this the pose; Bullet is handed
/// both before each step, and its own origin is the centre of mass.
class Body {
public:
    explicit Body(Rigidbody& settings);
    static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body; }
    Object& Owner() const { return settings.Owner(); }

    void Enter();
    void Leave();

    // Shape and mass.
    /// Asks for `Rebuild` before the next step or query.
    void Reshape();
    void Rebuild();
    Vec3 CenterOfMass() const { return settings.centerOfMass.value_or(centroid); }
    Vec3 WorldCenterOfMass() const { return pose.position + pose.rotation * CenterOfMass(); }
    Vec3 Inertia() const { return settings.inertiaTensor.value_or(inertiaPerKilogram * Mass()); }
    float Mass() const { return std::max(settings.mass, 1e-4f); }
    /// Zero along what is frozen.
    Vec3 InverseMass() const;
    glm::mat3 WorldInverseInertia() const;
    Vec3 PointVelocity(Vec3 point) const;

    // The pose, and the object that shows it.
    const Pose& GetPose() const { return pose; }
    /// Takes over whatever the game has written to the object.
    void ReadObject();
    /// Puts the object `fraction` of the way from the step before to the last.
    void Show(float fraction);
    void Teleport(const Pose& to);
    void Move(const Pose& to);
    void RememberPose() { previous = pose; }
    /// Where the next step will take a kinematic body; for any other, where it is.
    const Pose& Destination() const { return target ? *target : pose; }

    // A step, in order.
    /// Takes up the fields that the game has changed.
    void ReadSettings();
    void ApplyForces();
    void HandOver();
    void TakeBack();
    /// Takes back part of the step's travel.
    void Retreat(Vec3 offset);

    Rigidbody& settings;
    btRigidBody rigid;
    Presence presence;
    std::vector<Fixture*> fixtures;
    std::vector<Tyre*> tyres;
    int depth = 0;  ///< of its object in the tree

    // Gathered for the next step.
    Vec3 velocityChange;
    Vec3 angularVelocityChange;
    Vec3 angularImpulse;

    // Of the last step.
    Vec3 velocityBefore;
    Vec3 travel;
    float thickness = 0;  ///< half of its thinnest part

private:
    void MeasureParts();
    void SteerToTarget();
    void PlaceRigid();

    btCompoundShape compound{false};
    Pose pose;
    Pose previous;
    Pose shown;     ///< what the object held when it was last written or read
    Pose intended;  ///< what it was to show then, which rounding may have changed
    std::optional<Pose> target;
    Vec3 scale{1};
    Vec3 centroid;
    Vec3 inertiaPerKilogram{1};
    Vec3 builtCenter;
    bool misshapen = false;
};

}  // namespace platform::simulation
