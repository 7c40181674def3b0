/*
 * Gives the game its view of a wheel whose running state lives in a Tyre that the component owns.
 * Enabling lists that tyre with the physics world and disabling takes it out again. The readings
 * here are worked out from the tyre's state, and the pose is blended between steps for drawing.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/backend/physics_world.h"
#include "platform/physics/backend/tyre.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace platform {

using namespace simulation;

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    // A parabola that is flat at the peak: half the extremum slip already gives 1 - 0.25 = 0.75 of
    // the extremum value. An extremum slip of 0 never gets here, so nothing is divided by it.
    if (slip < extremumSlip) return stiffness * extremumValue * (1 - Square(1 - slip / extremumSlip));
    return stiffness * SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
}

WheelCollider::WheelCollider() : tyre(std::make_unique<Tyre>(*this)) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    tyre->substepSpeed = speedThreshold;
    tyre->substepsBelow = stepsBelow;
    tyre->substepsAbove = stepsAbove;
}

float WheelCollider::Rpm() const { return tyre->spin * (30 / kPi); }
void WheelCollider::SetRpm(float value) { tyre->spin = value * (kPi / 30); }
bool WheelCollider::IsGrounded() const { return tyre->hit && tyre->hit->collider; }
std::optional<WheelHit> WheelCollider::GetGroundHit() const { return IsGrounded() ? tyre->hit : std::nullopt; }
float WheelCollider::SprungMass() const { return tyre->sprungMass; }

float WheelCollider::Compression() const {
    // The length is measured down from the compressed end, hence the reversed range: the full
    // distance gives 0, no length gives 1.
    return InverseLerp(suspensionDistance, 0, tyre->length.value_or(tyre->RestLength()));
}

Pose WheelCollider::GetWorldPose() const {
    const float fraction = PhysicsWorld::ShownFraction();
    const float length = tyre->length ? Lerp(tyre->previousLength, *tyre->length, fraction) : tyre->RestLength();
    // Turns the wheel back by the part of the step not yet shown: a whole step's turn at fraction
    // 0, none at 1.
    const float angle = tyre->angle - tyre->spin * kPhysicsStep * (1 - fraction);
    const Pose mount = Owner().GetPose();
    return {mount.position + mount.rotation * (center - kUp * Clamp(length, 0, suspensionDistance)),
            mount.rotation * Euler(0, steerAngle, camberAngle) * glm::angleAxis(angle, kRight)};
}

// A body that is not live is passed over, and the search goes on upwards.
Ref<Rigidbody> WheelCollider::AttachedBody() const {
    for (const Object* each = &Owner(); each; each = each->Parent().Get())
        if (const Ref<Rigidbody> found = each->Get<Rigidbody>(); found && found->IsLive()) return found;
    return nullptr;
}

void WheelCollider::OnEnable() {
    The<PhysicsWorld>().tyres.push_back(tyre.get());
    The<PhysicsWorld>().NoteChangedTree();
}

void WheelCollider::OnDisable() {
    tyre->LeaveGround();
    tyre->spin = 0;
    // The world's list holds a plain pointer, which must be gone before the tyre is destroyed.
    std::erase(The<PhysicsWorld>().tyres, tyre.get());
    The<PhysicsWorld>().NoteChangedTree();
}

void WheelCollider::OnReparented() { The<PhysicsWorld>().NoteChangedTree(); }

}  // namespace platform
