/*
 * Finds the nearest hit of a ray or a moving piece, and the deepest overlap of a resting one,
 * among the parts that the filter accepts. A ray goes through Bullet's broadphase, whose callback
 * tests the parts of each object it meets. Sweeps and overlaps instead visit the pieces within the
 * bounds of the query. Ray and sweep tests report a fraction of the way, which is turned into a
 * distance before it is stored in the hit.
 */
#include "platform/physics/backend/casts.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/physics/collider.h"

namespace platform::simulation {
namespace {

/// Exact, where Bullet's iteration is centimetres out on a large box: a wheel would feel that.
std::optional<PieceContact> RayOnBox(const btBoxShape& box, const btTransform& transform, const btVector3& from,
                                     const btVector3& to) {
    // Brings the ray into the box's own frame, where the faces lie along the axes; multiplying the
    // vector from the left applies the inverse rotation.
    const btVector3 start = transform.invXform(from), way = (to - from) * transform.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    // `leave` starts at 1 so that a box beyond the end of the ray is missed.
    float enter = -kInfinity, leave = 1;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces misses if it runs outside them. Otherwise that axis
        // sets no limit and is skipped, which also avoids dividing by zero.
        if (way[axis] == 0 && std::abs(start[axis]) > half[axis]) return {};
        if (way[axis] == 0) continue;
        // `near` is where the ray crosses the first of the two faces. With a half size of 1, a
        // start at -3 and a way of 4, it enters at (-1 + 3) / 4 = 0.5 and leaves at (1 + 3) / 4 =
        // 1.
        const float side = std::copysign(half[axis], way[axis]), near = (-side - start[axis]) / way[axis];
        // Must compare before `enter` is raised; the face crossed last is the one that the ray
        // hits.
        if (near > enter) face = axis;
        enter = std::max(enter, near);
        leave = std::min(leave, (side - start[axis]) / way[axis]);
    }
    // A negative `enter` means a start inside the box or past it, so a ray never hits the box it
    // starts in. Entering after leaving means that it passes by.
    if (enter < 0 || enter > leave) return {};
    return PieceContact{.normal = FromBullet(transform.getBasis().getColumn(face)) * -Sign(way[face]), .amount = enter};
}

std::optional<PieceContact> RayOnPart(const btCollisionObject& object, const Part& part, const btVector3& from,
                                      const btVector3& to) {
    const btTransform transform = object.getWorldTransform() * part.local;
    if (part.geometry->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RayOnBox(static_cast<const btBoxShape&>(*part.geometry), transform, from, to);
    const btMatrix3x3& level = btMatrix3x3::getIdentity();
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    btCollisionWorld::rayTestSingle(btTransform(level, from), btTransform(level, to),
                                    const_cast<btCollisionObject*>(&object), part.geometry.get(), transform, closest);
    // A hit at the very start of the ray does not count.
    if (!closest.hasHit() || closest.m_closestHitFraction <= 0) return {};
    return PieceContact{.normal = Normalized(FromBullet(closest.m_hitNormalWorld)),
                        .amount = closest.m_closestHitFraction};
}

RaycastHit HitOn(const Presence& presence, const Part& part, Vec3 point, Vec3 normal, float distance) {
    // A part without a body gives a hit with a collider but a null rigidbody.
    return {part.collider, presence.body ? &presence.body->settings : nullptr, point, normal, distance};
}

// Visits candidates only: a piece reported here may lie near the bounds' contents without touching
// them, so `visit` must test it exactly.
void ForEachPieceIn(const Bounds& bounds, const PartFilter& accepts, const auto& visit) {
    The<PhysicsWorld>().space.ForEachObject(bounds, [&](const btCollisionObject& object) {
        const Presence& presence = Presence::Of(object);
        for (const Part& part : presence.parts)
            if (accepts(presence, part))
                ForEachPiece(object, part, bounds, [&](const Piece& piece) { visit(presence, part, piece); });
    });
}

struct Ray : btBroadphaseRayCallback {
    Ray(Vec3 origin, Vec3 direction, float length, const PartFilter& accepts)
        : origin(origin), direction(direction), accepts(accepts) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase multiplies by the inverse, so an axis along which the ray does not
            // move gets a huge number in place of a division by zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = direction[axis] < 0;
        }
        // The distance starts as the full length, because End measures the ray by it.
        m_lambda_max = hit.distance = length;
    }

    btVector3 End() const { return ToBullet(origin + direction * hit.distance); }

    bool process(const btBroadphaseProxy* proxy) override {
        const btCollisionObject& object = Presence::ObjectOf(*proxy);
        const Presence& presence = Presence::Of(object);
        for (const Part& part : presence.parts) {
            if (!accepts(presence, part)) continue;
            // Each hit shortens the ray, so a later one can only be nearer and needs no
            // comparison. From a length of 10, a hit at 0.5 leaves 5; the next part is tested over
            // those 5, and a hit at 0.4 gives 2.
            if (const std::optional<PieceContact> touch = RayOnPart(object, part, ToBullet(origin), End())) {
                const float distance = hit.distance * touch->amount;
                hit = HitOn(presence, part, origin + direction * distance, touch->normal, distance);
            }
        }
        return true;
    }

    Vec3 origin, direction;
    // Held by reference, so the filter must outlive the ray.
    const PartFilter& accepts;
    RaycastHit hit;
};

}  // namespace

RaycastHit CastRay(Vec3 origin, Vec3 direction, float length, const PartFilter& accepts) {
    Ray ray(origin, direction, length, accepts);
    The<PhysicsWorld>().space.broadphase.rayTest(ToBullet(origin), ray.End(), ray);
    // After a miss the working hit still holds the full length as its distance, so a fresh one is
    // returned instead.
    return ray.hit ? ray.hit : RaycastHit{};
}

RaycastHit CastPiece(const Piece& moving, Vec3 motion, const PartFilter& accepts) {
    RaycastHit first;
    ForEachPieceIn(SweptBounds(moving, motion), accepts,
                   [&](const Presence& presence, const Part& part, const Piece& piece) {
                       const std::optional<PieceContact> touch = Sweep(moving, motion, piece);
                       // Strictly nearer, so of two hits at the same distance the first found
                       // stays.
                       if (touch && (!first || touch->amount * Length(motion) < first.distance))
                           first = HitOn(presence, part, touch->point, touch->normal, touch->amount * Length(motion));
                   });
    return first;
}

std::optional<PieceContact> DeepestOverlap(const Piece& piece, const PartFilter& accepts) {
    std::optional<PieceContact> deepest;
    ForEachPieceIn(SweptBounds(piece), accepts, [&](const Presence&, const Part&, const Piece& other) {
        const std::optional<PieceContact> touch = Overlap(piece, other);
        // Here the amount is compared as a depth, and the larger wins. The result stays empty when
        // nothing overlaps.
        if (touch && (!deepest || touch->amount > deepest->amount)) deepest = touch;
    });
    return deepest;
}

}  // namespace platform::simulation
