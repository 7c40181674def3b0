/*
 * Sets up Bullet's world and decides which objects meet and what their contacts are like. The pair
 * filter admits pairs by movement, body and layer, `CollideSolids` lets only solid ones make
 * contacts, and `DescribeContact` then fills in each new point. All of them read the `Presence`
 * behind an object's user pointer, so it must be set before the object enters the broad phase.
 * Pairs with triggers or characters stay in the pair cache without contact points.
 */
#include "platform/physics/backend/space.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/backend/pieces.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/engine.h"

namespace platform::simulation {
namespace {

/// A shape that is sunk less than this into a triangle's plane lies on its face, whatever edge it touches.
constexpr float kFaceDepth = 0.12f;

/// Contacts with the edges between triangles would stop a sliding body, so they are turned to the face.
void SmoothOverEdges(btManifoldPoint& point, const btCollisionObjectWrapper& convex,
                     const btCollisionObjectWrapper& triangle) {
    const Plane plane = PlaneFacing(*static_cast<const btTriangleShape*>(triangle.getCollisionShape()),
                                    triangle.getWorldTransform(), convex.getWorldTransform().getOrigin());
    const btVector3 lowest = Support(*static_cast<const btConvexShape*>(convex.getCollisionShape()),
                                     convex.getWorldTransform(), -plane.normal);
    // Heights are negative below the face: a lowest point at -0.05 has its contact turned, one at
    // -0.3 keeps the edge's normal, as it may be hitting a real side. The negated test also leaves
    // the point alone if the height is NaN.
    if (!(plane.Height(lowest) > -kFaceDepth)) return;
    point.m_normalWorldOnB = plane.normal;
    // Distance, world point and local point must follow the new normal together, because Bullet
    // recomputes kept contacts from the local points in later steps. A point at height -0.02 gets
    // its partner 0.02 further along the normal, on the face.
    point.m_distance1 = plane.Height(point.m_positionWorldOnA);
    point.m_positionWorldOnB = point.m_positionWorldOnA - plane.normal * point.m_distance1;
    point.m_localPointB = triangle.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

/// The parts of a body carry their number; any other object has just the one.
int PartIndex(const btCollisionObjectWrapper& side) {
    return Presence::Of(*side.getCollisionObject()).body ? side.getCollisionShape()->getUserIndex() : 0;
}

bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    point.m_index0 = PartIndex(*a);
    point.m_index1 = PartIndex(*b);
    const Collider& first = *Presence::Of(*a->getCollisionObject()).parts[point.m_index0].collider;
    const Collider& second = *Presence::Of(*b->getCollisionObject()).parts[point.m_index1].collider;
    // The more slippery side decides, while bounce is shared: frictions of 0.2 and 0.8 give 0.2,
    // bounciness of 0 and 0.6 gives 0.3.
    point.m_combinedFriction = std::min(first.friction, second.friction);
    point.m_combinedRestitution = (first.bounciness + second.bounciness) / 2;
    if (b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) SmoothOverEdges(point, *a, *b);
    return true;
}

void CollideSolids(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btCollisionObject& a = Presence::ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& b = Presence::ObjectOf(*pair.m_pProxy1);
    // Neither side could be pushed by a contact.
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return;
    if (Presence::Of(a).kind == Presence::kSolid && Presence::Of(b).kind == Presence::kSolid)
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

bool Space::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Presence& a = Presence::Of(Presence::ObjectOf(*first));
    const Presence& b = Presence::Of(Presence::ObjectOf(*second));
    // The null check matters: two objects without a body would otherwise count as parts of the
    // same one. Bullet asks when a pair is added, so a later change of layer or body doesn't by
    // itself remove a pair that exists.
    return (a.Moves() || b.Moves()) && !(a.body && a.body == b.body) && LayersCollide(a.layer, b.layer);
}

Space::Space() {
    // This is one global for all of Bullet, and it is called only for contacts where an object
    // carries the custom material callback flag.
    gContactAddedCallback = DescribeContact;
    // Otherwise a flat face finds one contact a step, and a square hit sets the body spinning.
    configuration.setConvexConvexMultipointIterations(4, 3);
    dispatcher.setNearCallback(CollideSolids);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity({0, 0, 0});
    // The step no longer refreshes the bounds of sleeping objects, so whoever moves one must see
    // to its bounds.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_timeStep = kPhysicsStep;
    // Overlaps deeper than this are pushed apart without adding speed: one of 0.02 is, one of
    // 0.005 is still corrected through the velocity.
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.01f;
}

// Skips `stepSimulation`, which would divide up the time, interpolate motion states and clear
// forces; one call here is exactly one step.
void Space::Step() { dynamics.internalSingleStepSimulation(kPhysicsStep); }

void Space::Put(btCollisionObject& object, const btTransform& transform) {
    const Bounds bounds = BoundsOf(*object.getCollisionShape(), transform);
    const btVector3 min = ToBullet(bounds.min), max = ToBullet(bounds.max);
    object.setWorldTransform(transform);
    if (!object.getBroadphaseHandle()) {
        const int type = object.getCollisionShape()->getShapeType();
        // Group and mask have all bits set, which leaves the choice of pairs to the filter.
        return object.setBroadphaseHandle(broadphase.createProxy(min, max, type, &object, -1, -1, &dispatcher));
    }
    // Has to run before `setAabb`, since it searches the proxy's old bounds, where sleeping bodies
    // may be resting on the object.
    WakeAround(object);
    broadphase.setAabb(object.getBroadphaseHandle(), min, max, &dispatcher);
}

void Space::Take(btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    WakeAround(object);
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    // Marks the object as absent, so a second `Take` does nothing and the next `Put` enters it
    // anew.
    object.setBroadphaseHandle(nullptr);
}

void Space::ForgetContacts(btCollisionObject& object) {
    // The pairs themselves stay; only their collision algorithms and contact manifolds are freed,
    // and the next step creates them again.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Space::WakeAround(const btCollisionObject& object) {
    // Nothing can rest on a trigger or a character. A solid object must be in the broad phase
    // here, as its handle is used unchecked.
    if (Presence::Of(object).kind != Presence::kSolid) return;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    ForEachObject({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)},
                  [](const btCollisionObject& near) { near.activate(); });
}

// The tree may hold bounds slightly larger than an object's own, so a visitor can be given near
// misses. It must not add or remove objects while the tree is being walked.
void Space::ForEachObject(const Bounds& bounds, const std::function<void(const btCollisionObject&)>& visit) {
    struct Visitor : btBroadphaseAabbCallback {
        const std::function<void(const btCollisionObject&)>* visit;
        bool process(const btBroadphaseProxy* proxy) override {
            (*visit)(Presence::ObjectOf(*proxy));
            return true;
        }
    } visitor;
    visitor.visit = &visit;
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
}

}  // namespace platform::simulation
