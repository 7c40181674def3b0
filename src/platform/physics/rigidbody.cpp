/*
 * Gives the game its handle on a simulated body. While live, poses are read from and written to
 * the body after a sync; otherwise they go straight to the object. Forces are only summed up here,
 * as changes of velocity or as angular impulse, and leave the velocity fields untouched.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/scene/object.h"

namespace platform {

using namespace simulation;

namespace {

// Force and Acceleration act over one step; the other modes are given whole, at once.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? kPhysicsStep : 1;
}
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

}  // namespace

Rigidbody::Rigidbody() : body(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

Body& Rigidbody::Current() const {
    The<PhysicsWorld>().Sync();
    return *body;
}

Vec3 Rigidbody::Position() const { return IsLive() ? Current().Destination().position : Owner().Position(); }
Quat Rigidbody::Rotation() const { return IsLive() ? Current().Destination().rotation : Owner().Rotation(); }

void Rigidbody::SetPosition(Vec3 value) {
    if (!IsLive()) return Owner().SetPosition(value);
    // Teleport takes a whole pose, so the current rotation is passed along to keep it.
    Current().Teleport({value, Rotation()});
    body->Show(PhysicsWorld::ShownFraction());
}

void Rigidbody::SetRotation(Quat value) {
    if (!IsLive()) return Owner().SetRotation(value);
    // Normalized because a quaternion of another length would not be a pure rotation.
    Current().Teleport({Position(), glm::normalize(value)});
    body->Show(PhysicsWorld::ShownFraction());
}

void Rigidbody::MovePosition(Vec3 value) {
    if (!IsLive()) return Owner().SetPosition(value);
    Current().Move({value, Rotation()});
    if (!isKinematic) The<PhysicsWorld>().ShowBodies(PhysicsWorld::ShownFraction());
}

void Rigidbody::MoveRotation(Quat value) {
    if (!IsLive()) return Owner().SetRotation(value);
    Current().Move({Position(), glm::normalize(value)});
    if (!isKinematic) The<PhysicsWorld>().ShowBodies(PhysicsWorld::ShownFraction());
}

Vec3 Rigidbody::CenterOfMass() const { return Current().CenterOfMass(); }
Vec3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }
Vec3 Rigidbody::InertiaTensor() const { return Current().Inertia(); }

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
    // Velocity of the centre of mass plus the turning about it: spinning at 2 rad/s, a point 3 m
    // from the axis adds 6 m/s.
    return velocity + Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // An Impulse of 100 on 50 kg adds 2 m/s; a VelocityChange of 2 adds the same 2 at any mass.
    if (IsLive()) body->velocityChange += force * (Duration(mode) / (IgnoresMass(mode) ? 1 : body->Mass()));
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!IsLive()) return;
    // Everything becomes an impulse first, so that push and torque agree. A VelocityChange of 2 on
    // 50 kg makes 100, which AddForce divides back to 2. Duration is settled here, and Impulse
    // does not apply it again.
    const Vec3 impulse = force * (Duration(mode) * (IgnoresMass(mode) ? body->Mass() : 1));
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(Cross(worldPoint - Current().WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // The two sums have different units: a change of angular velocity is independent of inertia,
    // an angular impulse is not, so they must stay apart.
    if (IsLive()) (IgnoresMass(mode) ? body->angularVelocityChange : body->angularImpulse) += torque * Duration(mode);
}

bool Rigidbody::IsSleeping() const { return !body->rigid.isActive(); }

void Rigidbody::OnEnable() { body->Enter(); }
void Rigidbody::OnDisable() { body->Leave(); }
void Rigidbody::OnMoved() { The<PhysicsWorld>().NoteChangedBody(); }
void Rigidbody::OnReparented() { The<PhysicsWorld>().NoteChangedTree(); }

void Rigidbody::OnLayerChanged() {
    if (!IsLive()) return;
    body->presence.layer = Owner().GetLayer();
    // Bullet keeps the pairs it has already filtered; renewing the proxy makes it judge them
    // again, so the new layer has to be stored first.
    The<PhysicsWorld>().space.dynamics.refreshBroadphaseProxy(&body->rigid);
}

}  // namespace platform
