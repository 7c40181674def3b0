#include "platform/physics/backend/fast_bodies.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/CollisionShapes/btUniformScalingShape.h>

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/pieces.h"
#include "platform/physics/backend/space.h"
#include "platform/physics/collision.h"

namespace platform::simulation {
namespace {

constexpr float kCoreScale = 0.75f;     ///< only a part's core is swept, so that scraping along something is no hit
constexpr float kSafeTravel = 0.2f;     ///< metres a step that ordinary contacts cope with
constexpr float kBite = 0.02f;          ///< how deep a stopped body is left in the obstacle
constexpr float kLeastProgress = 0.3f;  ///< of the core's free way, so that a misjudged gap cannot hold a body up
constexpr float kLightBody = 0.2f;      ///< a body under this share of the mass is brushed aside

bool Blocks(const btCollisionObject& object, const Body& body) {
    const Presence& other = Presence::Of(object);
    if (other.kind != Presence::kSolid || other.body == &body) return false;
    if (!object.isStaticOrKinematicObject() && other.body->Mass() < kLightBody * body.Mass()) return false;
    return LayersCollide(other.layer, body.presence.layer) && body.rigid.checkCollideWith(&object);
}

/// A quick test that spares the sweep for the ground that a body is running along.
bool StaysClear(const Piece& core, Vec3 motion, const Piece& obstacle, float safeTravel) {
    if (obstacle.shape.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    const Plane plane = PlaneFacing(static_cast<const btTriangleShape&>(obstacle.shape), obstacle.transform,
                                    core.transform.getOrigin());
    const float approach = -plane.normal.dot(ToBullet(motion));
    return approach < safeTravel || approach < plane.Height(Support(core.shape, core.transform, -plane.normal));
}

/// The share of `motion` after which the whole part bites into the obstacle.
float FreeShare(const Piece& core, Vec3 motion, const Piece& obstacle, float safeTravel) {
    if (StaysClear(core, motion, obstacle, safeTravel)) return 1;
    const std::optional<PieceContact> touch = Sweep(core, motion, obstacle);
    const float approach = touch ? -Dot(motion, touch->normal) : 0;
    if (approach < safeTravel) return 1;
    const btVector3 inward = -ToBullet(touch->normal);
    const float reach = inward.dot(Support(core.shape, core.transform, inward) - core.transform.getOrigin());
    const float rind = reach * (1 / kCoreScale - 1);
    return Clamp(touch->amount - (rind - kBite) / approach, touch->amount * kLeastProgress, 1);
}

float FreeShare(const Body& body, Vec3 motion, const btCollisionObject& other, float safeTravel) {
    float share = 1;
    for (const Part& own : body.presence.parts) {
        const btUniformScalingShape shrunk(static_cast<btConvexShape*>(own.geometry.get()), kCoreScale);
        Piece core{shrunk, body.rigid.getWorldTransform() * own.local};
        core.transform.getOrigin() -= ToBullet(motion);
        const Bounds path = SweptBounds(core, motion);
        for (const Part& part : Presence::Of(other).parts)
            ForEachPiece(other, part, path, [&](const Piece& obstacle) {
                share = std::min(share, FreeShare(core, motion, obstacle, safeTravel));
            });
    }
    return share;
}

}  // namespace

void StopAtObstacles(Body& body, Space& space) {
    const float safeTravel = std::min(body.thickness, kSafeTravel);
    if (body.settings.isKinematic || body.settings.collisionDetection == CollisionDetection::Discrete) return;
    if (Length(body.travel) < safeTravel) return;

    Vec3 retreat;
    const Bounds now = BoundsOf(*body.rigid.getCollisionShape(), body.rigid.getWorldTransform());
    const Bounds path{now.min - glm::max(body.travel, 0.f), now.max - glm::min(body.travel, 0.f)};
    space.ForEachObject(path, [&](const btCollisionObject& other) {
        if (!Blocks(other, body)) return;
        const Body* otherBody = Presence::Of(other).body;
        const Vec3 motion = body.travel - (otherBody ? otherBody->travel : Vec3{});
        if (Length(motion) < safeTravel) return;
        const Vec3 excess = motion * (1 - FreeShare(body, motion, other, safeTravel));
        if (SquaredLength(excess) > SquaredLength(retreat)) retreat = excess;
    });
    if (retreat != Vec3{}) body.Retreat(retreat);
}

}  // namespace platform::simulation
