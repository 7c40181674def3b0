/*
 * Small components that act on a rigid body: one sets its centre of mass once at the start, and
 * the others move or turn it by a fixed amount on each physics step.
 */
#include "vehicle/body_movers.h"

#include "platform/physics/rigidbody.h"

namespace Torvik {

void SetCOMRB::Start() {
    if (const Ref<Rigidbody> body = Owner().Get<Rigidbody>()) {
        body->centerOfMass = ComPos;
        return;
    }
    LogError("[{}.SetCOMRB] Without Rigidbody", Owner().name);
    Destroy();
}

void MoveRB::Start() {
    const Ref<Object> parent = Owner().Parent();
    // Both ends are turned into world space once, so the path stays put if the parent moves later.
    GlobalStartPosition = parent ? parent->TransformPoint(StartPosition) : StartPosition;
    GlobalEndPosition = parent ? parent->TransformPoint(EndPosition) : EndPosition;
    TargetPosition = GlobalEndPosition;
    RB = Owner().Get<Rigidbody>();
    RB->SetPosition(GlobalStartPosition);
}

void MoveRB::FixedUpdate() {
    // Generous enough for the rounding of a position a kilometre from the origin.
    constexpr float kArrived = 1e-3f;
    if (Distance(RB->Position(), TargetPosition) < kArrived)
        TargetPosition = TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;
    const Vec3 next = MoveTowards(RB->Position(), TargetPosition, Speed * kPhysicsStep);
    UseRBMovePosition ? RB->MovePosition(next) : RB->SetPosition(next);
}

void RotateRB::Start() { RB = Owner().Get<Rigidbody>(); }

void RotateRB::FixedUpdate() {
    // Multiplying on the right turns the body about its own axes, and normalizing keeps rounding
    // errors from building up over many steps.
    RB->MoveRotation(glm::normalize(RB->Rotation() * Euler(RotateVelocity * kPhysicsStep)));
}

}  // namespace Torvik
