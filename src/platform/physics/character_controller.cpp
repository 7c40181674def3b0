#include "platform/physics/character_controller.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/backend/casts.h"
#include "platform/physics/backend/fixture.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/scene/object.h"

namespace platform {

using namespace simulation;

namespace {

constexpr float kSkin = 0.01f;  ///< the gap kept to everything, so that a sweep never starts in contact
constexpr int kMostSlides = 4;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// One move of a capsule. Positions are those of its centre.
class Walk {
public:
    Walk(const CharacterController& character, const Part& capsule)
        : position(FromBullet(capsule.local.getOrigin())),
          character(character),
          shape(static_cast<const btConvexShape&>(*capsule.geometry)),
          obstacles([&character](const Presence& presence, const Part& part) {
              return presence.kind == Presence::kSolid && !part.collider->Owner().IsBelow(character.Owner()) &&
                     LayersCollide(presence.layer, character.Owner().GetLayer());
          }) {}

    /// Gets out of whatever has moved into it, or that it was put in.
    void Free() {
        for (int i = 0; i < kMostSlides; ++i) {
            const std::optional<PieceContact> touch = DeepestOverlap(Capsule(), obstacles);
            if (!touch) return;
            position += touch->normal * (touch->amount + kSkin);
        }
    }

    /// Goes up, across and down again; false, and no move, unless that ends on ground that it may step onto.
    bool StepOver(Vec3 across) {
        const Vec3 start = position;
        const float sole = SweptBounds(Capsule()).min.y;
        Advance(kUp * character.stepOffset);
        Slide(across);
        const RaycastHit landing = Advance(kUp * (start.y - position.y));
        if (!landing || (Supports(landing) && landing.point.y - sole <= character.stepOffset + kSkin)) return true;
        position = start;
        return false;
    }

    /// Goes along walls, and takes steep slopes for walls.
    void Slide(Vec3 motion) {
        const Vec3 wanted = motion;
        for (int i = 0; i < kMostSlides && Dot(motion, wanted) > 0; ++i) {
            const Vec3 start = position;
            const RaycastHit hit = Advance(motion);
            if (!hit) return;
            motion = ProjectOnPlane(motion - (position - start),
                                    Gentle(hit.normal) ? hit.normal : Normalized(Level(hit.normal)));
        }
    }

    /// Rises or falls, slipping off what is too steep; true when it ends on the ground.
    bool Drop(Vec3 motion) {
        for (int i = 0; i < kMostSlides; ++i) {
            const Vec3 start = position;
            const RaycastHit hit = Advance(motion);
            if (!hit || motion.y > 0) return false;
            if (Supports(hit)) return true;
            motion = ProjectOnPlane(motion - (position - start), hit.normal);
        }
        return false;
    }

    Vec3 position;

private:
    Piece Capsule() const { return {shape, ToBullet(Pose{position})}; }
    bool Gentle(Vec3 normal) const { return normal.y >= std::cos(Radians(character.slopeLimit)); }

    /// On the edge of a kerb the capsule's own normal is steep, so the ground just behind the edge decides.
    bool Supports(const RaycastHit& hit) const {
        if (Gentle(hit.normal)) return true;
        const Vec3 behind = hit.point - Normalized(Level(hit.normal)) * 0.03f;
        const RaycastHit top = CastRay(behind + kUp * 0.1f, -kUp, 0.2f, obstacles);
        return top && Gentle(top.normal);
    }

    RaycastHit Advance(Vec3 motion) {
        const Vec3 direction = Normalized(motion);
        if (direction == Vec3{}) return {};
        const RaycastHit hit = CastPiece(Capsule(), motion + direction * kSkin, obstacles);
        const float gap = hit ? kSkin / std::max(-Dot(direction, hit.normal), 0.2f) : 0;
        position += hit ? direction * std::max(hit.distance - gap, 0.f) : motion;
        return hit;
    }

    const CharacterController& character;
    const btConvexShape& shape;
    PartFilter obstacles;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    The<PhysicsWorld>().Sync();
    if (!IsLive() || !IsFinite(motion)) return;
    const Part capsule = Fixture::Of(*this).AsPart();
    Walk walk(*this, capsule);
    const Vec3 start = walk.position;
    walk.Free();
    const Vec3 freed = walk.position;
    if (!grounded || Level(motion) == Vec3{} || !walk.StepOver(Level(motion))) walk.Slide(Level(motion));
    grounded = walk.Drop(kUp * motion.y);

    if (Time().delta > 0) velocity = (walk.position - freed) / Time().delta;
    Owner().SetPosition(Owner().Position() + (walk.position - start));
}

}  // namespace platform
