/*
 * Compares the collider pairs touching in this step with those of the step before, and picks
 * enter, stay or exit messages from the difference. Gather moves the last list to `previous` and
 * fills `current` from Bullet's manifolds and broadphase pairs, with Note keeping one entry for a
 * pair. Report reads both lists and sends the messages, so it has to follow Gather. Solid contacts
 * carry points, impulse and velocity, while trigger overlaps carry just the two colliders.
 */
#include "platform/physics/backend/contact_reporter.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/pieces.h"
#include "platform/physics/backend/space.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

constexpr float kTouchingGap = 0.005f;

using CollisionMessage = void (Component::*)(const Collision&);
using TriggerMessage = void (Component::*)(Collider&);

// A collider carried by a body reports to the body's object, so a compound body gets the messages
// of its parts in one place.
Object& Receiver(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return body ? body->Owner() : collider.Owner();
}

Vec3 VelocityBefore(const Presence& presence) { return presence.body ? presence.body->velocityBefore : Vec3{}; }

// Swaps the point of view. Doing it twice restores the collision, so TellBoth leaves it as it was
// once both sides are told.
void TurnRound(Collision& collision) {
    std::swap(collision.collider, collision.ownCollider);
    collision.impulse = -collision.impulse;
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
}

void TellBoth(Collision& collision, CollisionMessage message) {
    // Both refs are tested again before the second side, because the handlers of the first may
    // have left one of them empty.
    for (int side = 0; side < 2 && collision.collider && collision.ownCollider; ++side) {
        collision.rigidbody = collision.collider->AttachedBody();
        collision.object = &Receiver(*collision.collider);
        Receiver(*collision.ownCollider).Send([&](Component& each) { (each.*message)(collision); });
        TurnRound(collision);
    }
}

// A trigger message goes to the collider's own object as well as to its body's object. When they
// are the same object it is sent once.
void Tell(const Ref<Collider>& own, const Ref<Collider>& other, TriggerMessage message) {
    if (!own) return;
    const auto send = [&](Component& each) {
        if (other) (each.*message)(*other);
    };
    Object& receiver = Receiver(*own);
    if (&receiver != &own->Owner()) own->Owner().Send(send);
    receiver.Send(send);
}

void TellBoth(const Collision& overlap, TriggerMessage message) {
    Tell(overlap.ownCollider, overlap.collider, message);
    Tell(overlap.collider, overlap.ownCollider, message);
}

}  // namespace

void ContactReporter::Gather(Space& space) {
    // The swap has to come before any gathering, since GatherContacts and Note look up the last
    // step's pairs in `previous`.
    std::swap(previous, current);
    current.clear();
    for (int i = 0; i < space.dispatcher.getNumManifolds(); ++i)
        GatherContacts(*space.dispatcher.getManifoldByIndexInternal(i));

    const btBroadphasePairArray& pairs = space.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btCollisionObject& a = Presence::ObjectOf(*pairs[i].m_pProxy0);
        const btCollisionObject& b = Presence::ObjectOf(*pairs[i].m_pProxy1);
        // When both are triggers, the pair is still gathered once, with the first as the volume.
        if (Presence::Of(a).kind == Presence::kTrigger)
            GatherOverlaps(a, b);
        else if (Presence::Of(b).kind == Presence::kTrigger)
            GatherOverlaps(b, a);
    }
}

void ContactReporter::GatherContacts(const btPersistentManifold& manifold) {
    const Presence& a = Presence::Of(*manifold.getBody0());
    const Presence& b = Presence::Of(*manifold.getBody1());
    float hardest = 0;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Ref<Collider>&own = a.parts[point.m_index0].collider, &other = b.parts[point.m_index1].collider;
        const float impulse = point.getAppliedImpulse();
        // A point without impulse begins a meeting only within the gap, but it keeps up one from
        // the last step at any distance. At 0.01 apart and no impulse, a new pair is skipped and
        // an old one goes on, so a slight wobble does not send exit and enter in turn.
        if (impulse <= 0 && point.getDistance() > kTouchingGap && !Find(previous, own, other)) continue;

        Meeting& meeting = Note(own, other, false);
        // A sleeping pair stays in `current`, so Report neither sends its exit nor takes it for
        // new when it wakes.
        meeting.asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        Collision& collision = meeting.collision;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        // The hardest contact so far in this manifold goes to the front. Impulses of 2, 5 and 3
        // end up in the order 5, 2, 3.
        collision.contacts.insert(impulse > hardest ? collision.contacts.begin() : collision.contacts.end(),
                                  {FromBullet(point.m_positionWorldOnB), normal});
        collision.impulse += normal * impulse;
        // Velocities from before the step are used, since the solver has already changed the
        // present ones in answer to the hit.
        collision.relativeVelocity = VelocityBefore(b) - VelocityBefore(a);
        hardest = std::max(hardest, impulse);
    }
}

void ContactReporter::GatherOverlaps(const btCollisionObject& trigger, const btCollisionObject& other) {
    const Part& own = Presence::Of(trigger).parts.front();
    // A trigger is tested as its first part alone, and the unchecked cast requires that part's
    // geometry to be convex.
    const Piece volume{static_cast<const btConvexShape&>(*own.geometry), trigger.getWorldTransform()};
    for (const Part& part : Presence::Of(other).parts) {
        bool overlaps = false;
        ForEachPiece(other, part, SweptBounds(volume),
                     [&](const Piece& piece) { overlaps = overlaps || Overlap(volume, piece); });
        if (overlaps) Note(own.collider, part.collider, true);
    }
}

// Matches the pair in either order, since the two colliders may come the other way round in
// another step or manifold.
ContactReporter::Meeting* ContactReporter::Find(std::vector<Meeting>& meetings, const Ref<Collider>& a,
                                                const Ref<Collider>& b) {
    for (Meeting& meeting : meetings) {
        const Collision& each = meeting.collision;
        if ((each.ownCollider == a && each.collider == b) || (each.ownCollider == b && each.collider == a))
            return &meeting;
    }
    return nullptr;
}

// A pair met again in the same step gets its existing entry. The reference holds only until the
// next Note, which may make the vector grow.
ContactReporter::Meeting& ContactReporter::Note(const Ref<Collider>& own, const Ref<Collider>& other, bool trigger) {
    if (Meeting* known = Find(current, own, other)) return *known;
    return current.emplace_back(Meeting{{.collider = other, .ownCollider = own}, trigger, !Find(previous, own, other)});
}

// Handlers run inside both loops, so nothing they call may lead back to Gather, which swaps and
// clears these lists.
void ContactReporter::Report() {
    for (const Meeting& meeting : previous) {
        // An exit carries the two colliders but no contacts, impulse or velocity, as there are
        // none in this step.
        Collision parted{.collider = meeting.collision.collider, .ownCollider = meeting.collision.ownCollider};
        if (Find(current, parted.ownCollider, parted.collider)) continue;
        if (meeting.trigger)
            TellBoth(parted, &Component::OnTriggerExit);
        else
            TellBoth(parted, &Component::OnCollisionExit);
    }
    for (Meeting& meeting : current) {
        if (meeting.trigger)
            TellBoth(meeting.collision, meeting.begun ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        else if (!meeting.asleep)
            TellBoth(meeting.collision, meeting.begun ? &Component::OnCollisionEnter : &Component::OnCollisionStay);
    }
}

}  // namespace platform::simulation
