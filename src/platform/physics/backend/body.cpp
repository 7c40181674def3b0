/*
 * Builds the Bullet shape of a body from its fixtures and prepares the body for a step. Reshape
 * only marks the shape as outdated, and Rebuild later makes the compound anew around the centre of
 * mass. In a step ReadSettings comes first, then ApplyForces works out the velocities in the
 * settings, and HandOver gives them to Bullet. Gravity, drag and frozen axes are applied to the
 * velocities here, before Bullet sees them.
 */
#include "platform/physics/backend/body.h"

#include "platform/physics/backend/fixture.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

constexpr float kSleepSpeed = 0.06f;        ///< m/s, and radians per second
constexpr float kShapelessInertia = 0.15f;  ///< per kilogram: about that of a metre cube

// One for a free axis and zero for a frozen one, so that multiplying by it removes the frozen
// part.
Vec3 Unfrozen(FrozenAxes frozen) { return Vec3(!frozen.x, !frozen.y, !frozen.z); }

Vec3 InverseInertia(const Body& body) {
    // The floor avoids a division by zero. A frozen axis gets an inverse of zero, which Bullet
    // treats as infinite inertia.
    return Unfrozen(body.settings.freezeRotation) / glm::max(body.Inertia(), 1e-7f);
}

float Volume(const Bounds& box) { return box.Size().x * box.Size().y * box.Size().z; }

}  // namespace

Body::Body(Rigidbody& settings) : settings(settings), rigid(1, nullptr, nullptr, {1, 1, 1}) {
    presence.body = this;
    rigid.setCollisionShape(&compound);
    rigid.setUserPointer(&presence);
    // ApplyForces adds gravity itself, so the world's own would count it twice.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

void Body::Enter() {
    pose = previous = shown = intended = Owner().GetPose();
    scale = Owner().Scale();
    presence.layer = Owner().GetLayer();
    // Replaces all flags, so the kinematic one starts cleared and ReadSettings raises it when the
    // settings ask for it.
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    The<PhysicsWorld>().Add(*this);
    Reshape();
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->Refit();
}

void Body::Leave() {
    // Loops over a copy, so that the list may change while the fixtures withdraw.
    for (Fixture* fixture : std::vector(fixtures)) {
        fixture->Withdraw();
        fixture->Invalidate(true);
    }
    tyres.clear();
    target.reset();
    // Drops what was gathered for a step that will not come, or it would act after the next Enter.
    velocityChange = angularVelocityChange = angularImpulse = {};
    The<PhysicsWorld>().Remove(*this);
}

void Body::Reshape() {
    misshapen = true;
    The<PhysicsWorld>().NoteChangedBody();
}

void Body::Rebuild() {
    // Several changes since the last call cost one rebuild, and none cost nothing.
    if (!std::exchange(misshapen, false)) return;
    The<PhysicsWorld>().space.ForgetContacts(rigid);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    presence.parts.clear();
    for (const Fixture* fixture : fixtures)
        if (fixture->IsSolid()) presence.parts.push_back(fixture->AsPart());
    // Needs the parts still placed relative to the body's origin, and must precede CenterOfMass,
    // which may return the centroid measured here.
    MeasureParts();

    builtCenter = CenterOfMass();
    for (Part& part : presence.parts) {
        // Shifts the part so that the compound's origin is the centre of mass: with the centre at
        // height 1, a part at height 3 goes in at height 2.
        part.local.getOrigin() -= ToBullet(builtCenter);
        // Read before the shape is added, the count is the index that the shape is about to get.
        part.geometry->setUserIndex(compound.getNumChildShapes());
        compound.addChildShape(part.local, part.geometry.get());
    }
    compound.recalculateLocalAabb();
    PlaceRigid();
}

/// Each part counts as the box around it, and all are equally dense.
void Body::MeasureParts() {
    float volume = 0;
    Vec3 moment, squares;
    thickness = kInfinity;
    for (const Part& part : presence.parts) {
        const Bounds box = BoundsOf(*part.geometry, part.local);
        // Measured without the part's rotation, since the box around a turned plank would make it
        // seem thicker.
        const Vec3 half = BoundsOf(*part.geometry, btTransform::getIdentity()).Extents();
        volume += Volume(box);
        moment += Volume(box) * box.Center();
        // The mean square distance from the origin along each axis: that of the box's centre plus
        // size²/12 for its extent.
        squares += Volume(box) * (box.Center() * box.Center() + box.Size() * box.Size() / 12.f);
        thickness = std::min({thickness, half.x, half.y, half.z});
    }
    centroid = volume > 0 ? moment / volume : Vec3{};
    // Two unit cubes at x = -1 and x = 1 have their centroid at 0 and a spread of 13/12 along x
    // and 1/12 along y and z. That gives an inertia per kilogram of 1/6 about x and 7/6 about the
    // others. Without parts, the two halves add up to kShapelessInertia.
    const Vec3 spread = volume > 0 ? squares / volume - centroid * centroid : Vec3{kShapelessInertia / 2};
    inertiaPerKilogram = {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

Vec3 Body::InverseMass() const { return Unfrozen(settings.freezePosition) / Mass(); }

glm::mat3 Body::WorldInverseInertia() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 inverse = InverseInertia(*this);
    // Scales the body's axes by the inverse inertia and turns the result back into world space.
    return glm::mat3(axes[0] * inverse.x, axes[1] * inverse.y, axes[2] * inverse.z) * glm::transpose(axes);
}

Vec3 Body::PointVelocity(Vec3 point) const {
    return settings.velocity + Cross(settings.angularVelocity, point - WorldCenterOfMass());
}

void Body::ReadSettings() {
    if (builtCenter != CenterOfMass()) Reshape();
    for (Fixture* fixture : fixtures) fixture->Poll();
    if (settings.isKinematic != rigid.isKinematicObject()) {
        // The flag is toggled, which is right only because the two were just found to differ.
        rigid.setCollisionFlags(rigid.getCollisionFlags() ^ btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.activate(true);
        The<PhysicsWorld>().space.ForgetContacts(rigid);
    }
    if (settings.isKinematic) SteerToTarget();
}

void Body::ApplyForces() {
    Vec3& velocity = settings.velocity;
    Vec3& spin = settings.angularVelocity;
    // Taken and cleared even if the body turns out kinematic, so that pushes do not pile up.
    const Vec3 push = std::exchange(velocityChange, {});
    const Vec3 twist =
        std::exchange(angularVelocityChange, {}) + WorldInverseInertia() * std::exchange(angularImpulse, {});
    const bool disturbed = push != Vec3{} || twist != Vec3{} || !tyres.empty();
    // TakeBack zeroes the velocities of a sleeping dynamic body, so any found on one were written
    // since, and wake it.
    if (disturbed || (!rigid.isActive() && (velocity != Vec3{} || spin != Vec3{})) || target) rigid.activate(true);
    if (settings.isKinematic || !rigid.isActive()) return;

    velocity += push + (settings.useGravity ? kGravity * kPhysicsStep : Vec3{});
    // With a drag of 1 and a step of 0.02 s, 98% of the speed would remain. The clamp keeps a huge
    // drag from reversing the motion.
    velocity *= Unfrozen(settings.freezePosition) * Clamp01(1 - settings.drag * kPhysicsStep);
    spin = (spin + twist) * Clamp01(1 - settings.angularDrag * kPhysicsStep);
    if (settings.freezeRotation != FrozenAxes{})
        spin = pose.rotation * (Inverse(pose.rotation) * spin * Unfrozen(settings.freezeRotation));
    spin = ClampLength(spin, settings.maxAngularVelocity);
    // One bad number from the game must not spread to everything that the body touches.
    if (!IsFinite(velocity) || !IsFinite(spin)) velocity = spin = {};
}

void Body::HandOver() {
    // The speed with this step's forces in it, but before any contact has changed it.
    velocityBefore = settings.velocity;
    const int flags = rigid.getCollisionFlags();
    // The zero inertia passed here clears Bullet's inverse inertia. A dynamic body gets its own
    // just below, and a kinematic one keeps zero.
    rigid.setMassProps(settings.isKinematic ? 0 : Mass(), {0, 0, 0});
    rigid.setCollisionFlags(flags);  // Bullet takes whatever has no mass for static
    rigid.setLinearFactor(ToBullet(Unfrozen(settings.freezePosition)));
    if (!settings.isKinematic) rigid.setInvInertiaDiagLocal(ToBullet(InverseInertia(*this)));
    rigid.updateInertiaTensor();
    rigid.setLinearVelocity(ToBullet(settings.velocity));
    rigid.setAngularVelocity(ToBullet(settings.angularVelocity));
}

}  // namespace platform::simulation
