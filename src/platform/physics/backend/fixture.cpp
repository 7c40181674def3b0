/*
 * Keeps a collider's geometry in step with the scene, either as a part of a body's shape or as a
 * collision object of its own. Invalidate queues the collider with the physics world, and Install
 * later rebuilds through Enter if the shape is outdated or the scale has changed, then sets the
 * position through Place. Withdraw undoes both. `body` is set only while there is geometry, and it
 * decides whether `pose` is relative to the body or to the world.
 */
#include "platform/physics/backend/fixture.h"

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

bool IsCharacter(const Collider& collider) { return dynamic_cast<const CharacterController*>(&collider); }

/// Composed from the local poses, so that it is exact however far from the world's origin the two are.
Pose PoseWithin(const Object& object, const Object& ancestor) {
    // The ancestor must be the object itself or above it, because the walk up dereferences each
    // parent. A local position of (1, 0, 0) under a parent scaled by 2 lies at (2, 0, 0) from that
    // parent.
    if (&object == &ancestor) return {};
    const Object& parent = *object.Parent();
    const Pose above = PoseWithin(parent, ancestor);
    return {above.position + above.rotation * (parent.Scale() * object.LocalPosition()),
            above.rotation * object.LocalRotation()};
}

}  // namespace

Fixture& Fixture::Of(const Collider& collider) { return *collider.fixture; }

// `queued` keeps the collider from being queued twice. One that is not live is not queued, but
// `outdated` is remembered until it is installed.
void Fixture::Invalidate(bool wholly) {
    outdated |= wholly;
    if (collider.IsLive() && !std::exchange(queued, true)) The<PhysicsWorld>().Queue(&collider);
}

void Fixture::Install() {
    queued = false;
    if (!collider.IsLive()) return;
    if (std::exchange(outdated, false) || collider.Owner().Scale() != scale) Enter();
    if (shape.geometry) Place();
}

void Fixture::Enter() {
    // Comes before Carrier, which would otherwise answer with the old body, and before `presence`
    // changes, as Withdraw needs the old kind to undo the right things.
    Withdraw();
    const Ref<Rigidbody> carrier = Carrier();
    const auto kind = collider.isTrigger      ? Presence::kTrigger
                      : IsCharacter(collider) ? Presence::kCharacter
                                              : Presence::kSolid;
    scale = collider.Owner().Scale();
    shape = collider.MakeShape(scale, !carrier && kind == Presence::kSolid);
    if (!shape.geometry) return;

    body = carrier ? &Body::Of(*carrier) : nullptr;
    presence = {kind, collider.Owner().GetLayer(), body, {{&collider, shape.geometry}}};
    object.setCollisionShape(shape.geometry.get());
    // Bullet keeps the address of this member, so the fixture must not move in memory while its
    // object is in use.
    object.setUserPointer(&presence);
    // An object that is not active lets ContactReporter treat a pair as asleep as soon as the body
    // on the other side sleeps.
    object.setActivationState(ISLAND_SLEEPING);
    if (body) body->fixtures.push_back(this);
    if (kind == Presence::kCharacter) The<PhysicsWorld>().characters.push_back(&collider);
}

void Fixture::Place() {
    pose = body ? PoseWithin(collider.Owner(), body->Owner()) : collider.Owner().GetPose();
    pose.position += pose.rotation * shape.offset;
    // Recorded with the pose it belongs to, so that Poll reacts only to later changes.
    if (body) revision = RevisionWithinBody();

    if (!body)
        The<PhysicsWorld>().space.Put(object, ToBullet(pose));
    else if (IsSolid())
        body->Reshape();
    else
        FollowBody();
}

void Fixture::Withdraw() {
    if (!shape.geometry) return;
    The<PhysicsWorld>().space.Take(object);
    if (presence.kind == Presence::kCharacter) std::erase(The<PhysicsWorld>().characters, &collider);
    // The fixture leaves the list before Reshape, so the body no longer counts it among its
    // fixtures by then.
    if (body) std::erase(body->fixtures, this);
    if (body && IsSolid()) body->Reshape();
    body = nullptr;
    shape = {};
    presence.parts.clear();
}

void Fixture::Poll() {
    if (revision != RevisionWithinBody()) Invalidate(false);
}

void Fixture::FollowBody() {
    if (!IsSolid()) The<PhysicsWorld>().space.Put(object, ToBullet(body->GetPose()) * ToBullet(pose));
}

// Needs a body unless the walk is empty. The body's own object is left out, so moving the whole
// body changes nothing here. Wrapping round is harmless, as sums are only compared for equality.
std::uint32_t Fixture::RevisionWithinBody() const {
    std::uint32_t sum = 0;
    for (const Object* each = &collider.Owner(); each && each != &body->Owner(); each = each->Parent().Get())
        sum += each->LocalRevision();
    return sum;
}

Ref<Rigidbody> Fixture::Carrier() const {
    if (body && !outdated) return &body->settings;
    // Whatever is on a character goes with the character, not with a body above it.
    for (const Object* each = &collider.Owner(); each; each = each->Parent().Get()) {
        // Tested before the Rigidbody, so one on the same object as the character is passed over
        // too.
        if (each->Get<CharacterController>()) break;
        if (const Ref<Rigidbody> found = each->Get<Rigidbody>(); found && found->IsLive()) return found;
    }
    return nullptr;
}

Bounds Fixture::WorldBounds() const {
    The<PhysicsWorld>().Sync();
    if (!shape.geometry) return {};
    // Without a body `pose` is already in the world, hence the identity in front of it.
    return BoundsOf(*shape.geometry, ToBullet(body ? body->GetPose() : Pose{}) * ToBullet(pose));
}

Part Fixture::AsPart() const { return {&collider, shape.geometry, ToBullet(pose)}; }

}  // namespace platform::simulation
