/*
 * Makes one object trail a pivot and another point at a target. The trailer moves in LateUpdate,
 * after the frame's Update calls.
 */
#include "world/props/trailer_follower.h"

void TrailerFollower::Start() {
    if (!truck || !pivotPoint) {
        LogError("Truck or Pivot Point is not assigned!");
        return;
    }
    offset = Owner().Position() - pivotPoint->Position();
}

void TrailerFollower::LateUpdate() {
    if (!truck || !pivotPoint) return;
    const float delta = Time().delta;
    // At a speed of 5 and a frame of 0.02 s, a tenth of the remaining gap is closed.
    Owner().SetPosition(Lerp(Owner().Position(), pivotPoint->Position() + offset, followSpeed * delta));
    Owner().SetRotation(
        Slerp(Owner().Rotation(), LookRotation(truck->Forward(), truck->Up()), Clamp01(rotationSpeed * delta)));
}

void Yon::Update() {
    if (!target) return;
    Vec3 toTarget = target->Position() - Owner().Position();
    if (Length(toTarget) < 0.00001f) toTarget = {};
    // The offset stands on the right of the product, so it turns about the axes of the object once
    // it is aimed.
    Owner().SetRotation(LookRotation(toTarget) * Euler(rotationOffset));
}
