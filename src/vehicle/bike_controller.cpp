/*
 * Holds a two-wheeler up by writing its body's spin and centre of mass in the physics step, then
 * poses the handlebar and forks in LateUpdate from where the wheels are. SetUp must come first, as
 * those poses are offsets from the rest poses it records. After a crash the balancing steps are
 * skipped until ResetVehicle, so nothing here keeps the bike upright.
 */
#include "vehicle/bike_controller.h"

#include "platform/physics/rigidbody.h"

namespace Torvik {
namespace {

constexpr float kLeanResponse = 6;         // per second
constexpr float kReverseAcceleration = 5;  // m/s²

/// From a fork's pivot to a point, in the plane in which the fork swings.
Vec3 AimOf(const Object& pivot, Vec3 point) {
    // Measured in the space of the pivot's parent, so turning the pivot itself doesn't change the
    // result. The projection drops the sideways part.
    return ProjectOnPlane(pivot.Parent()->InverseTransformPoint(point) - pivot.LocalPosition(), kRight);
}

}  // namespace

void BikeWheel::Start() { StartLocalPos = WheelView->LocalPosition(); }

void BikeWheel::LateUpdate() {
    if (!Vehicle->VehicleIsVisible()) return;
    ReadPose();
    WheelView->SetLocalRotation(Spin());
}

void BikeWheel::MoveObject(Vec3 damageVelocity) {
    Wheel::MoveObject(damageVelocity);
    WheelView->SetLocalPosition(WheelView->LocalPosition() + damageVelocity);
}

void BikeWheel::RestoreObject() {
    Wheel::RestoreObject();
    // Damage adds up in MoveObject, so the way back is the position noted in Start, not a
    // subtraction.
    WheelView->SetLocalPosition(StartLocalPos);
}

const char* BikeController::MissingPiece() const {
    if (const char* piece = CarController::MissingPiece()) return piece;
    if (Wheels.size() != 2) return "two wheels";
    return Handlebar && FrontFork && RearFork ? nullptr : "its handlebar and forks";
}

void BikeController::SetUp() {
    CarController::SetUp();
    // The fork is swung through a parent at its own position, made here if none was given. It has
    // to exist before the rear rest pose and aim are read from it below.
    if (!RearForkParent) {
        RearForkParent = RearFork->Parent()->AddChild(RearFork->name + "_Parent", RearFork->LocalPosition());
        RearFork->SetParent(RearForkParent);
    }
    handlebarRest = Handlebar->LocalRotation();
    frontForkRest = FrontFork->LocalPosition();
    frontHubRest = Owner().InverseTransformPoint(Front().WheelView->Position());
    rearForkRest = RearForkParent->LocalRotation();
    rearForkAim = AimOf(*RearForkParent, Rear().WheelView->Position());
}

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    if (InCrash || Front().IsDead() || Rear().IsDead()) return;
    const Vec3 velocity = Inverse(Rotation()) * RB->velocity;
    const bool knocked =
        SquaredLength(velocity - std::exchange(previousVelocity, velocity)) > Bike.MaxSqrGForceForCrash;
    if (knocked || (VehicleIsGrounded && -velocity.z > Bike.MaxReverseSpeedForCrash)) return Crash();
    ShiftWeight();
    Lean();
    if (!Front().IsGrounded()) SteerInTheAir();
    if (CurrentGear < 0) PushBackwards();
}

void BikeController::Crash() {
    InCrash = BlockControl = true;
    OnCrashAction.SafeInvoke();
    // Undoes ShiftWeight, which no longer runs during a crash.
    RB->centerOfMass = COM->LocalPosition();
}

// The weight moves towards the higher wheel, which brings that wheel down again.
void BikeController::ShiftWeight() {
    // With the front wheel 0.1 higher and a limit of 0.4, the centre goes a quarter of the way
    // from COM to the front marker.
    const float rise = (Front().Position.y - Rear().Position.y) / Bike.MaxHeightDiffWheelsForChangeCom;
    const Ref<Object> marker = rise > 0 ? FrontComPosition : RearComPosition;
    if (marker) RB->centerOfMass = Lerp(COM->LocalPosition(), marker->LocalPosition(), std::abs(rise));
}

void BikeController::Lean() {
    // Brings the angle to the range around zero, so 350 degrees reads as -10 and the bike rights
    // itself the short way.
    const float roll = DeltaAngle(0, EulerAngles(Rotation()).z);
    const float target = -Bike.SpeedRollAngle.Evaluate(CurrentSpeed) * HorizontalControl();
    const float limit = Bike.RollAngualrLimit.Evaluate(CurrentSpeed);
    // An error of 10 degrees asks for about 1.05 rad/s, unless the limit at this speed is lower.
    const float rate = Clamp(Radians(target - roll) * kLeanResponse, -limit, limit);
    const Vec3 forward = Rotation() * kForward;
    // Replaces only the spin about the forward axis; pitch and yaw keep what physics gave them.
    RB->angularVelocity += forward * (rate - Dot(RB->angularVelocity, forward));
    for (const Ref<Wheel>& wheel : Wheels) wheel->WheelCollider->center.x = -roll / 90 * Bike.WheelOffsetInMaxRoll;
}

void BikeController::SteerInTheAir() {
    const float pitch = CarControl && !BlockControl ? CarControl->Pitch() : 0;
    const Vec3 turn{Bike.MaxPitchAngularInAir * pitch, Bike.MaxYawAngularInAir * HorizontalControl(), 0};
    // Added on every step, so the two figures act as angular accelerations that build up while the
    // front wheel is off the ground.
    RB->angularVelocity += Rotation() * turn * kPhysicsStep;
}

void BikeController::PushBackwards() {
    const Vec3 forward = Rotation() * kForward;
    const float speed = Dot(RB->velocity, forward);
    const float target = CarControl && !BlockControl ? -CarControl->BrakeReverse() * Bike.TargetReverseSpeed : 0;
    // Changes only the speed along the nose, by at most 5 m/s² times the step. With no control the
    // target is 0, and the bike slows to a stop.
    RB->velocity += forward * (MoveTowards(speed, target, kReverseAcceleration * kPhysicsStep) - speed);
}

void BikeController::LateUpdate() {
    if (!VehicleIsVisible()) return;
    // Turned from the rest pose, not the present one, so the angle doesn't add up from frame to
    // frame.
    Handlebar->SetLocalRotation(handlebarRest * AngleAxis(CurrentSteerAngle, kUp));
    if (!Front().IsDead()) {
        const float rise =
            Owner().InverseTransformPoint(Front().WheelCollider->GetWorldPose().position).y - frontHubRest.y;
        FrontFork->SetLocalPosition(frontForkRest + kUp * rise);
    }
    if (!Rear().IsDead()) {
        const Vec3 aim = AimOf(*RearForkParent, Rear().WheelCollider->GetWorldPose().position);
        // Swings the fork by the angle between the wheel's direction at rest and its direction
        // now. A dead wheel leaves its fork in the last pose.
        RearForkParent->SetLocalRotation(FromToRotation(rearForkAim, aim) * rearForkRest);
    }
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    InCrash = BlockControl = false;
    // The next step is compared with standstill, so any speed the bike has by then counts towards
    // a knock.
    previousVelocity = {};
}

}  // namespace Torvik
