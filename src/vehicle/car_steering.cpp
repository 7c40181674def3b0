/*
 * Applies the brakes, turns the steered wheels and helps the driver through slides by changing the
 * body's yaw rate directly. StepBrakes relies on the pedals that the engine step has read.
 * StepSteering first decides whether the car is in a slide worth helping, corrects the yaw, and
 * then moves the steer angle on from the previous step's result. The cabin wheel and the driver's
 * hands merely follow that angle.
 */
#include "platform/anim/animator.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"
#include "vehicle/driver_hands.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

constexpr float kBurnoutSpeed = 5;  // m/s

bool IsGrounded(const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }

}  // namespace

void CarController::StepBrakes() {
    const bool handBrake = InHandBrake();
    // Both pedals at low speed release the brakes of the drive wheels, which can then spin while
    // the other wheels hold the car.
    const bool burnout = CurrentAcceleration > 0 && CurrentBrake > 0 && CurrentSpeed < kBurnoutSpeed;
    const bool antiLock = !handBrake && !burnout && Steer.ABS > 0 && CurrentBrake > 0;
    ABSIsActive = false;
    for (const Ref<Wheel>& wheel : Wheels) {
        // The slip allowed is 1.6 with ABS at 1 and 2.2 at 0.5. A wheel beyond it gets no brake
        // torque for this step.
        const bool locking = antiLock && wheel->ForwardSlipNormalized > 2.8f - 1.2f * Steer.ABS;
        ABSIsActive |= locking;
        if (handBrake)
            wheel->SetHandBrake(true);
        else
            wheel->SetBrakeTorque(locking || (burnout && wheel->DriveWheel) ? 0 : CurrentBrake);
    }
}

void CarController::StepSteering() {
    CurrentSteerAngle = steerConfig.CurrentsteerAngle_;
    const float slide = std::abs(VelocityAngle);
    const bool helped = slide > 0.001f && slide < Steer.MaxVelocityAngleForHelp &&
                        CurrentSpeed > Steer.MinSpeedForHelp && CurrentGear > 0;
    if (!helped)
        HelpStandingSpin();
    else if (std::ranges::any_of(SteeringWheels, IsGrounded))
        HelpYaw();
    steerConfig.CurrentsteerAngle_ = NextSteerAngle(helped);
    // Must follow NextSteerAngle: SteerRate compares the two angles to see which way the steering
    // was moving, and would find no movement if they were already equal.
    PrevSteerAngle = CurrentSteerAngle;
    for (const Ref<Wheel>& wheel : SteeringWheels) wheel->SetSteerAngle(steerConfig.CurrentsteerAngle_);
}

float CarController::NextSteerAngle(bool helped) const {
    const float lock = Steer.MaxSteerAngle;
    const bool forwards = VehicleDirection() == 1;
    const float bias = helped ? Clamp(VelocityAngle * Steer.HelpDriftIntensity, -lock, lock) : 0;
    const float counter = forwards ? (VelocityAngle - PrevVelocityAngle) * lock / 90 : 0;
    const float limit = forwards && Steer.EnableSteerLimit ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed) : 1;
    // With a lock of 30, a bias of 10 and half input at limit 1, the target is 10 + 15 = 25
    // degrees.
    const float target = Clamp(bias + limit * HorizontalControl() * lock, -lock, lock);
    const float turned = MoveTowards(CurrentSteerAngle, target, limit * SteerRate(helped) * kPhysicsStep);
    // The counter-steer is added after MoveTowards, so the steering rate does not slow it. With a
    // lock of 30, a slide angle that changes by 3 degrees adds 1.
    return Clamp(turned + counter, -lock, lock);
}

float CarController::SteerRate(bool helped) const {
    const float gap = VelocityAngle - CurrentSteerAngle;
    // Moving from 4 to 6 degrees with the slide at 20 is closing, as 2 * 14 > 0; moving from 6 to
    // 4 is not, and neither is standing still.
    const bool closing = (CurrentSteerAngle - PrevSteerAngle) * gap > 0;
    const Curve& rate = !helped || closing ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    return rate.Evaluate(std::abs(gap));
}

void CarController::HelpStandingSpin() {
    // StepSteering also comes here at higher speeds when help is off for another reason, hence the
    // separate speed test.
    if (CurrentSpeed >= Steer.MinSpeedForHelp || CurrentAcceleration <= 0 || CurrentBrake <= 0) return;
    float& yawRate = RB->angularVelocity.y;
    yawRate += kPhysicsStep * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(yawRate)) * HorizontalControl() * 5;
}

void CarController::HelpYaw() {
    float& yawRate = RB->angularVelocity.y;
    const float slide = std::abs(VelocityAngle);
    float push = InHandBrake() ? Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yawRate)) : 0;
    // Helps only while the driver steers into the slide or holds the wheel straight. The curve's
    // argument is positive when the yaw makes the slide grow, whichever side it is on, and the
    // help reaches full weight at 60 degrees.
    if (HorizontalControl() * VelocityAngle >= 0 && slide < 150)
        push += Steer.DriftResistanceCurve.Evaluate(VelocityAngle < 0 ? yawRate : -yawRate) * Clamp01(slide / 60);
    const float strength = InverseLerp(0, Steer.MaxSpeedForMaxAngularHelp, CurrentSpeed);
    yawRate = LimitDrift(yawRate) + push * HorizontalControl() * strength * kPhysicsStep;
}

float CarController::LimitDrift(float yawRate) const {
    const float limit = Steer.DriftLimitAngle;
    const bool slideGrows = yawRate * VelocityAngle < 0;
    if (limit <= 0 || !slideGrows) return yawRate;
    const float grounded = static_cast<float>(std::ranges::count_if(Wheels, IsGrounded)) / Wheels.size();
    // With a limit of 60, a slide of 30 leaves the yaw rate alone, 45 draws it towards half and 60
    // towards zero. The fewer wheels touch the ground, the weaker the pull; in the air there is
    // none.
    const float allowed = InverseLerp(limit, limit / 2, std::abs(VelocityAngle));
    return Lerp(yawRate, yawRate * allowed, kPhysicsStep * grounded * 10);
}

void CarController::PoseSteeringWheel() {
    // With a lock of 30 and a SteerWheelMaxAngle of 400, a steer angle of 15 turns the model by
    // 200.
    const float turn = Steer.MaxSteerAngle > 0 ? CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle : 0;
    SteerWheel->SetLocalRotation(AngleAxis(SteerWheelStartXAngle + (rotateX ? turn : 0), kRight) *
                                 AngleAxis(rotateY ? turn : 0, kUp) * AngleAxis(rotateZ ? turn : 0, kForward));
}

void CarController::BlendDriverHands() {
    const Ref<Animator> animator = hands ? hands->DriverAnimator() : nullptr;
    if (!animator) return;
    // The goal is full as soon as the product reaches 4: with a SteerWheelMaxAngle of 400, that is
    // a steer angle of 0.01.
    const float goal = Clamp01(std::abs(CurrentSteerAngle * SteerWheelMaxAngle) / 4);
    animator->SetFloat("HandBlend", Lerp(animator->GetFloat("HandBlend"), goal, kPhysicsStep * 10));
}

}  // namespace Torvik
