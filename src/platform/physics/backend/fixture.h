#pragma once

#include "platform/physics/backend/presence.h"

namespace platform {
class Rigidbody;
}

namespace platform::simulation {

/// A collider's place in the simulation: a part of its body, or a collision object of its own.
class Fixture {
public:
    explicit Fixture(Collider& collider) : collider(collider) {}
    static Fixture& Of(const Collider& collider);

    /// Asks for `Install` before the next step or query; with `wholly`, for more than a new pose.
    void Invalidate(bool wholly);
    void Install();
    void Withdraw();
    /// Notices a move or a new scale within its body.
    void Poll();
    /// A trigger goes where its body has gone.
    void FollowBody();

    Ref<Rigidbody> Carrier() const;
    Bounds WorldBounds() const;
    /// Its geometry, placed from the origin of its body.
    Part AsPart() const;
    bool IsSolid() const { return presence.kind == Presence::kSolid; }

    Body* body = nullptr;

private:
    void Enter();
    void Place();
    std::uint32_t RevisionWithinBody() const;

    Collider& collider;
    Presence presence;
    btCollisionObject object;
    Shape shape;
    Vec3 scale{1};  ///< that the shape was made for
    Pose pose;      ///< of the geometry, from the body's origin or in the world
    std::uint32_t revision = 0;
    bool queued = false;
    bool outdated = true;
};

}  // namespace platform::simulation
