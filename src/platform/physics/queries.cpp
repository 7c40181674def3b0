/*
 * Answers ray, sphere sweep and overlap questions. Casts first refuse unusable input, then bring
 * the world up to date through the making of the filter test, and hand over a unit direction or a
 * motion of finite length.
 */
#include "platform/physics/queries.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/casts.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace platform {

using namespace simulation;

namespace {

// Callers may pass infinity, which times a zero component of the direction would give NaN.
constexpr float kLongestCast = 10'000;

/// Brings the world up to date, and gives the filter's test.
PartFilter Prepare(const QueryFilter& filter) {
    The<PhysicsWorld>().Sync();
    // Holds the filter by reference, so the test must not outlive the query that made it.
    return [&filter](const Presence& presence, const Part& part) {
        if (presence.kind == Presence::kTrigger && filter.triggers == Triggers::Ignore) return false;
        // With no exception set this never matches, since the address of a body's settings is not
        // null.
        if (presence.body && &presence.body->settings == filter.except) return false;
        // Goes by the layer of the collider's own object, which may differ from that of its body's
        // object.
        return filter.layers.Contains(part.collider->Owner().GetLayer());
    };
}

bool CanCast(Vec3 origin, Vec3 direction, float distance) {
    // A NaN distance fails the first comparison, while an infinite one passes and is cut short
    // later.
    return distance > 0 && IsFinite(origin) && IsFinite(direction) && Normalized(direction) != Vec3{};
}

}  // namespace

RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    if (!CanCast(origin, direction, maxDistance)) return {};
    return CastRay(origin, Normalized(direction), std::min(maxDistance, kLongestCast), Prepare(filter));
}

RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    if (!CanCast(origin, direction, maxDistance)) return {};
    const btSphereShape sphere(radius);
    const Vec3 motion = Normalized(direction) * std::min(maxDistance, kLongestCast);
    return CastPiece({sphere, ToBullet(Pose{origin})}, motion, Prepare(filter));
}

bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter) {
    const btSphereShape sphere(radius);
    return DeepestOverlap({sphere, ToBullet(Pose{center})}, Prepare(filter)).has_value();
}

}  // namespace platform
