#pragma once

#include "platform/prelude.h"

namespace platform {
class Rigidbody;
}

namespace Torvik {

/// Fixes the centre of mass of its object's rigid body.
class SetCOMRB : public Component {
public:
    Vec3 ComPos{};

private:
    void Start() override;
};

/// Shuttles a rigid body between two points.
class MoveRB : public Component {
public:
    Vec3 StartPosition{};  ///< both in the parent's space
    Vec3 EndPosition{};
    float Speed = 10;                ///< m/s
    bool UseRBMovePosition = false;  ///< a kinematic move, which carries along what stands on it

private:
    void Start() override;
    void FixedUpdate() override;

    Vec3 GlobalStartPosition{};
    Vec3 GlobalEndPosition{};
    Vec3 TargetPosition{};
    Ref<Rigidbody> RB;
};

/// Turns a kinematic rigid body about its own axes.
class RotateRB : public Component {
public:
    Vec3 RotateVelocity{};  ///< Euler degrees a second

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<Rigidbody> RB;
};

}  // namespace Torvik
