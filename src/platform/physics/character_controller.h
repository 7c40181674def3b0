#pragma once

#include "platform/physics/collider.h"

namespace platform {

/// An upright capsule that the game walks about: it slides along walls, climbs kerbs and sets off triggers. It has
/// no gravity of its own and pushes nothing. Below a body it is no part of that body, and stays where it stands when
/// the simulation moves the body.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController() : CapsuleCollider(0.28f, 1.8f, {0, 0.9f, 0}) {}

    float stepOffset = 0.3f;  ///< the highest ledge that it walks up, in metres
    float slopeLimit = 45;    ///< the steepest ground that it walks up, in degrees

    /// Moves the object by `motion`, as far as the world allows.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }
    /// What the last move achieved, per second.
    Vec3 Velocity() const { return velocity; }

private:
    bool grounded = false;
    Vec3 velocity;
};

}  // namespace platform
