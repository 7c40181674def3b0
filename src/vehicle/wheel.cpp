/*
 * Runs the physics side of a wheel. Each physics step reads the collider's pose and ground
 * contact, smooths the slip and looks up the surface, and then sets tyre stiffness, brake torque
 * and anti-roll force from those results, so measuring has to come first. The vehicle only sets
 * targets such as CurrentBrakeTorque, which the step works towards. Slip and surface are also
 * cleared when contact is lost, after a reset of the vehicle and on death.
 */
#include "vehicle/wheel.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {
namespace {

constexpr float kTemperatureChangeSpeed = 0.1f;  // per second

}  // namespace

void Wheel::Awake() {
    Vehicle = Owner().GetInParent<VehicleControllers>();
    if (!Vehicle) {
        LogError("[Wheel] Parents without CarController");
        SetEnabled(false);
        return Destroy();
    }
    WheelCollider = Owner().Get<platform::WheelCollider>();
    EnableCollider();
    LocalPositionOnAwake = InitialPos = Owner().LocalPosition();
    InitDamageObject();
    RememberView();
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
    Vehicle->AfterResetVehicleAction.Subscribe(this, &Wheel::ForgetSlip);
    ReadPose();
    // Starts from the real compression, so that the first SuspensionPosDiff on the ground is not a
    // false jolt.
    SuspensionPos = WheelCollider->Compression();
}

// Awake and RestoreObject both come through here, so a wheel that is put back gets the same
// substep settings as a new one.
void Wheel::EnableCollider() {
    WheelCollider->SetEnabled(true);
    WheelCollider->ConfigureVehicleSubsteps(40, 100, 20);
}

bool Wheel::IsGrounded() const { return !IsDead() && WheelCollider->IsGrounded(); }

float Wheel::RPM() const { return WheelCollider->Rpm(); }

float Wheel::Radius() const { return WheelCollider->radius; }

bool Wheel::HasForwardSlip() const { return CurrentForwardSlip > WheelCollider->forwardFriction.asymptoteSlip; }

bool Wheel::HasSideSlip() const { return CurrentSidewaysSlip > WheelCollider->sidewaysFriction.asymptoteSlip; }

void Wheel::SetCurrentGroundConfig(GroundConfigPtr config) {
    ground = std::move(config);
    // A null config is stored, but the stiffness of the surface before it stays in force.
    if (ground) GroundStiffness = ground->WheelStiffness;
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    if (DriveWheel || forceSetTroque) WheelCollider->motorTorque = motorTorque;
}

void Wheel::SetSteerAngle(float steerAngle) {
    // SteerPercent scales the angle: at 0.5, 30 degrees becomes 15, and a negative share steers
    // the opposite way.
    if (IsSteeringWheel()) WheelCollider->steerAngle = SteerPercent * steerAngle;
}

void Wheel::FixedUpdate() {
    ReadPose();
    if (const std::optional<WheelHit> hit = WheelCollider->GetGroundHit())
        MeasureContact(*hit);
    else
        LoseContact();
    const bool sliding = HasForwardSlip() || HasSideSlip();
    // At 0.1 a second, a cold tyre needs ten seconds of sliding to reach 1, and as long to cool
    // again.
    WheelTemperature = MoveTowards(WheelTemperature, sliding ? 1 : 0, kTemperatureChangeSpeed * kPhysicsStep);
    ApplyGrip();
    ApplyBrake();
    ResistRoll();
}

void Wheel::ReadPose() {
    const Pose pose = WheelCollider->GetWorldPose();
    Position = pose.position;
    Rotation = pose.rotation;
}

void Wheel::MeasureContact(const WheelHit& hit) {
    Hit = hit;
    HitPoint = hit.point;
    // Averaging with the last value halves the gap in each step: from 0, a steady slip of 0.8
    // reads 0.4, 0.6, 0.7. The sign is dropped, so spinning and locking look alike.
    CurrentForwardSlip = (CurrentForwardSlip + std::abs(hit.forwardSlip)) / 2;
    CurrentSidewaysSlip = (CurrentSidewaysSlip + std::abs(hit.sidewaysSlip)) / 2;
    ForwardSlipNormalized = CurrentForwardSlip / WheelCollider->forwardFriction.extremumSlip;
    SidewaysSlipNormalized = CurrentSidewaysSlip / WheelCollider->sidewaysFriction.extremumSlip;
    SlipNormalized = std::max(ForwardSlipNormalized, SidewaysSlipNormalized);

    const Ref<IGroundEntity> entity = hit.collider ? GroundDetection::GetGroundEntity(hit.collider->Owner()) : nullptr;
    SetCurrentGroundConfig(entity ? entity->GetGroundConfig(hit.point) : GroundDetection::GetDefaultGroundConfig());
    // The difference needs the old SuspensionPos, so it comes before the overwrite. After a flight
    // that is 0, and landing shows up as one large change.
    SuspensionPosDiff = WheelCollider->Compression() - SuspensionPos;
    SuspensionPos = WheelCollider->Compression();
}

void Wheel::LoseContact() {
    ForgetSlip();
    SuspensionPos = SuspensionPosDiff = 0;
}

void Wheel::ForgetSlip() {
    CurrentForwardSlip = CurrentSidewaysSlip = 0;
    ForwardSlipNormalized = SidewaysSlipNormalized = SlipNormalized = 0;
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
}

// A tyre that spins or locks keeps less than a third of its hold sideways, which is what lets a car drift.
void Wheel::ApplyGrip() {
    WheelCollider->forwardFriction.stiffness = GroundStiffness;
    // Sideways grip is full at a normalized forward slip of 1, 0.65 of it at 1.5 and 0.3 at 2.
    WheelCollider->sidewaysFriction.stiffness = GroundStiffness * Lerp(0.3f, 1, 2 - ForwardSlipNormalized);
}

void Wheel::ApplyBrake() {
    float& torque = WheelCollider->brakeTorque;
    // The brake bites gradually but lets go at once. With BrakeSpeed 2 and a step of 0.02 s, a
    // target of 1000 gives 40, then 78.4; when the target drops to 0, min takes it directly.
    torque = std::min(CurrentBrakeTorque, Lerp(torque, CurrentBrakeTorque, BrakeSpeed * kPhysicsStep));
}

void Wheel::ResistRoll() {
    const Ref<Rigidbody> body = Vehicle->RB;
    if (!IsGrounded() || !AntiRollWheel || !body) return;
    // The partner is read from its collider, so that it makes no difference which of the two steps first.
    const float partner = AntiRollWheel->IsGrounded() ? AntiRollWheel->WheelCollider->Compression() : 0;
    // The more compressed wheel lifts its corner and the other pulls down. With a mass of 1000,
    // compressions of 0.6 and 0.4 and an AntiRollBar of 1, the forces are 600 and -600, provided
    // that each wheel names the other as partner.
    const float push = body->mass * (SuspensionPos - partner) * AntiRollBar * 3;
    body->AddForceAtPosition(Owner().Up() * push, Owner().Position());
}

}  // namespace Torvik
