/*
 * Keeps three things in agreement: the simulated pose, Bullet's transform and the object that
 * shows it. ReadObject takes in what was written to the object, and Show writes the pose out,
 * blended between two steps if asked. SteerToTarget and TakeBack stand on either side of Bullet's
 * step, turning a target into velocities and then taking over the result. Changes of pose that
 * Bullet did not make end in PlaceRigid, which also wakes the body.
 */
#include "platform/physics/backend/body.h"
#include "platform/physics/backend/fixture.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

/// A body that is put less far than this within a step is being steered, and is drawn moving there.
constexpr float kLongestNudge = 2;

bool Same(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

/// The axis of a rotation, times its angle in radians, the short way round.
Vec3 RotationVector(Quat rotation) {
    const Vec3 axis{rotation.x, rotation.y, rotation.z};
    const float sine = Length(axis);
    // A quaternion and its negative are the same turn, and the signs pick the shorter way. A
    // quarter turn about y has y = w = 0.707, which gives 2 · atan2(0.707, 0.707) = 1.571 along y;
    // with both negated the result is the same.
    return sine > 0 ? axis * (2 * Sign(rotation.w) * std::atan2(sine, std::abs(rotation.w)) / sine) : Vec3{};
}

}  // namespace

void Body::ReadObject() {
    const Pose now = Owner().GetPose();
    // Handled before the early return, since the scale can change while the pose stays.
    if (const Vec3 size = Owner().Scale(); std::exchange(scale, size) != size)
        for (Fixture* fixture : fixtures) fixture->Invalidate(false);
    if (Same(now, shown)) return;
    // The half that was not written may be trailing the simulation, and is not taken back.
    const Pose to{Distance(now.position, shown.position) < 1e-5f ? pose.position : now.position,
                  now.rotation == shown.rotation ? pose.rotation : now.rotation};
    shown = intended = now;
    Teleport(to);
}

void Body::Show(float fraction) {
    Pose wanted = pose;
    if (settings.interpolate && fraction < 1 && !Same(previous, pose))
        wanted = {Lerp(previous.position, pose.position, fraction), Lerp(previous.rotation, pose.rotation, fraction)};
    // Compared with `intended` and not with `shown`: after rounding, the object may never hold
    // exactly the wanted pose and would be written again each time.
    if (Same(wanted, intended)) {
        // Only a body above can have moved the object: it takes a kinematic body along, and leaves any other.
        if (settings.isKinematic) return ReadObject();
        // If the object was moved away from what was last shown, this falls through and puts it
        // back.
        if (Same(Owner().GetPose(), shown)) return;
    }
    Owner().SetPose(intended = wanted);
    shown = Owner().GetPose();
}

void Body::Teleport(const Pose& to) {
    if (!IsFinite(to.position) || !std::isfinite(to.rotation.w)) return;
    if (!Time().inPhysicsStep || Distance(to.position, pose.position) > kLongestNudge) {
        // Moving `previous` along makes the jump show at once, instead of as a glide from the old
        // place. Position and rotation are treated apart, so a mere turn keeps the blend of the
        // position.
        if (to.position != pose.position) previous.position = to.position;
        if (to.rotation != pose.rotation) previous.rotation = to.rotation;
    }
    // Done while the body is still at its old place, so that sleepers resting against it notice
    // its going. PlaceRigid would make it active and skip this.
    if (!rigid.isActive()) The<PhysicsWorld>().space.WakeAround(rigid);
    pose = to;
    target.reset();
    PlaceRigid();
}

void Body::Move(const Pose& to) {
    if (settings.isKinematic) {
        // Only noted until the next step; a later call before then replaces it.
        target = to;
        return;
    }
    // Shifts the step before by the same amount, so the blend goes on from the new place: with
    // `previous` at 1 and the pose at 1.5, a move to 3 gives 2.5. It is restored below because
    // Teleport overwrites `previous` outside a step.
    const Pose before{previous.position + (to.position - pose.position),
                      glm::normalize(to.rotation * Inverse(pose.rotation) * previous.rotation)};
    Teleport(to);
    if (!Time().inPhysicsStep) previous = before;
}

void Body::SteerToTarget() {
    settings.velocity = settings.angularVelocity = {};
    if (!target) return;
    // Measured between centres of mass, which is the point Bullet moves. A way of 0.1 m in a step
    // of 0.02 s would give 5 m/s.
    settings.velocity = (target->position + target->rotation * CenterOfMass() - WorldCenterOfMass()) / kPhysicsStep;
    settings.angularVelocity = RotationVector(target->rotation * Inverse(pose.rotation)) / kPhysicsStep;
}

void Body::TakeBack() {
    travel = {};
    if (const std::optional<Pose> to = std::exchange(target, {})) {
        travel = to->position - pose.position;
        // Takes the exact target rather than Bullet's result, so that small errors do not add up.
        pose = *to;
        return PlaceRigid();
    }
    if (settings.isKinematic) return;
    settings.velocity = rigid.isActive() ? FromBullet(rigid.getLinearVelocity()) : Vec3{};
    settings.angularVelocity = rigid.isActive() ? FromBullet(rigid.getAngularVelocity()) : Vec3{};
    if (!rigid.isActive()) return;

    travel = settings.velocity * kPhysicsStep;
    pose.rotation = glm::normalize(FromBullet(rigid.getWorldTransform().getRotation()));
    // Bullet's origin is the centre of mass the shape was built with, so its offset is taken off,
    // using the new rotation.
    pose.position = FromBullet(rigid.getWorldTransform().getOrigin()) - pose.rotation * builtCenter;
    // PlaceRigid is not used here, as its activation would keep the body from ever falling asleep.
    The<PhysicsWorld>().space.dynamics.updateSingleAabb(&rigid);
    for (Fixture* fixture : fixtures) fixture->FollowBody();
}

void Body::Retreat(Vec3 offset) {
    pose.position -= offset;
    travel -= offset;
    PlaceRigid();
}

void Body::PlaceRigid() {
    rigid.setCenterOfMassTransform(ToBullet(Pose{pose.position + pose.rotation * builtCenter, pose.rotation}));
    // When a kinematic body is placed, Bullet keeps the former transform for interpolation, so the
    // new one is set explicitly.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.activate(true);
    The<PhysicsWorld>().space.dynamics.updateSingleAabb(&rigid);
    for (Fixture* fixture : fixtures) fixture->FollowBody();
}

}  // namespace platform::simulation
