/*
 * Supplies the controls that AI cars share and, for drivers on a path, the order of work in a
 * physics step. Start ties the driver to its car and copies the settings, or switches the driver
 * off when something is missing. A step parks a finished car, moves the progress point past the
 * car, and then either goes on backing up or samples the points ahead and calls Drive. Progress
 * must come before the points ahead, which are measured from it.
 */
#include "control/ai/base_driver.h"

#include "platform/physics/collider.h"
#include "vehicle/car_controller.h"
#include "vehicle/math_extensions.h"
#include "vehicle/settings.h"

namespace Torvik {
namespace {

constexpr float kProgressStep = 0.5f;  ///< metres

}  // namespace

void BaseAIControl::Start() {
    Car = Owner().Get<CarController>();
    if (!Car) return GiveUp("An AI driver needs a CarController on its object");
    Car->CarControl = this;
    AiDetectionMask = {B::GameSettings().LayerForAiDetection};
    if (!AIConfigAsset) return GiveUp("AIConfigAsset is Null");
    BaseAIConfig = AIConfigAsset->AIConfig;
}

void BaseAIControl::GiveUp(std::string_view reason) {
    Log(LogLevel::Error, reason);
    SetEnabled(false);
}

void BaseAIControl::OnTriggerEnter(Collider& other) {
    const Ref<AITrigger> trigger = other.Owner().Get<AITrigger>();
    // Entering the active trigger again is ignored, so its chance of boost is not drawn twice.
    if (trigger && trigger != ActiveTrigger) SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // Where zones overlap, leaving the earlier one does not end the one entered since.
    if (ActiveTrigger && &ActiveTrigger->Owner() == &other.Owner()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    ActiveTrigger = trigger;
    boost = trigger && trigger->Boost() && Random().Chance(trigger->BoostProbability);
}

float BaseAIControl::AngleTo(Vec3 point) const {
    return SignedAngle(kForward, VectorExtentions::ZeroHeight(Owner().InverseTransformPoint(point)), kUp);
}

// With MinSpeed 6, a LookAngleSppedFactor of 30 and a `topSpeed` of 80, an angle of 15 degrees
// gives 43 m/s. The final clamp holds the result at MinSpeed even when `topSpeed` is lower.
float BaseAIControl::SpeedForTurn(float lookAngle, float topSpeed) const {
    const float straightness = MathExtentions::AbsClamp(1 - std::abs(lookAngle) / BaseAIConfig.LookAngleSppedFactor);
    return Clamp(Lerp(BaseAIConfig.MinSpeed, topSpeed, straightness), BaseAIConfig.MinSpeed, BaseAIConfig.MaxSpeed);
}

// At 20 m/s, a wanted 15 gives -0.25 and a wanted 40 or more gives full throttle. A car that is
// not moving forward is handled apart, which also avoids dividing by zero.
float BaseAIControl::PedalFor(float speed) const {
    if (Car->CurrentSpeed > 0) return Clamp(speed / Car->CurrentSpeed - 1, -1, 1);
    return speed > 0 ? 1 : 0;
}

void BaseAIControl::SteerAt(Vec3 point) {
    steering = Clamp(AngleTo(point) / Car->Steer.MaxSteerAngle * BaseAIConfig.SetSteerAngleMultiplayer, -1, 1);
}

void BaseAIControl::Park() {
    handBrake = true;
    pedals = steering = 0;
}

bool BaseAIControl::TimeFor(double& last, float interval) {
    if (Time().now - last < interval) return false;
    last = Time().now;
    return true;
}

// Call it after the pedals and steering are set, since it judges by the pedal and may replace
// both. ReverseTimer counts the wait here and is zeroed before StepReverse counts with it.
void BaseAIControl::CheckStuck(float reversePedal) {
    const bool stuck = Vertical() > 0.1f && Car->CurrentSpeed < 1;
    if (stuck && ReverseTimer < BaseAIConfig.ReverseWaitTime) {
        ReverseTimer += Time().delta;
        return;
    }
    ReverseTimer = 0;
    if (!stuck) return;

    Reverse = Time().now - LastReverseTime > BaseAIConfig.BetweenReverseTimeForReset;
    // Opposite lock in reverse keeps the nose turning the same way. Drive is not called while
    // Reverse is set, so these values hold until StepReverse clears it.
    steering = Reverse ? -steering : 0;
    pedals = Reverse ? -reversePedal : 0;
    if (!Reverse) Car->ResetVehicle();
}

void BaseAIControl::StepReverse() {
    ReverseTimer += Time().delta;
    if (ReverseTimer < BaseAIConfig.ReverseTime) return;
    LastReverseTime = Time().now;
    ReverseTimer = 0;
    Reverse = false;
}

void PositioningAIControl::Start() {
    if (!AIPath) AIPath = Torvik::AIPath::FirstPath;
    if (!AIPath || AIPath->Length() <= 0) return GiveUp("AIPath not found");
    // The path lends its settings before the base Start runs, because that gives up without any.
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) return GiveUp("AIConfig not found");
    BaseAIControl::Start();
    FindPlaceOnPath();
}

void PositioningAIControl::FindPlaceOnPath() {
    float nearest = kInfinity;
    // Tries the whole route in half-metre steps, going up to one step past the end so that the end
    // is covered. On a tie the earlier place wins.
    for (float along = 0; along < AIPath->Length() + kProgressStep; along += kProgressStep) {
        const float gap = SquaredLength(AIPath->GetRoutePosition(along).Position - Owner().Position());
        if (gap >= nearest) continue;
        nearest = gap;
        ProgressDistance = along;
    }
    ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
}

void PositioningAIControl::FixedUpdate() {
    if (Finished()) return Park();
    AdvanceProgress();
    if (Reverse) return StepReverse();
    LookAhead();
    Drive();
}

void PositioningAIControl::AdvanceProgress() {
    // At 40 m/s and a 0.02 s step this is 0.8 m; the lower bound keeps the search moving when the
    // car stands still.
    const float stride = std::max(Car->CurrentSpeed * Time().delta, kProgressStep);
    // The car has passed the point once the point lies behind it along the route. At the end of an
    // open path the direction is zero, so the search stops there.
    const auto passed = [&] { return Dot(ProgressPoint.Position - Owner().Position(), ProgressPoint.Direction) < 0; };
    // Every point of a loop can seem to lie behind the car, so the search ends after one lap.
    for (float searched = 0; searched < AIPath->Length() && passed(); searched += stride) {
        ProgressDistance += stride;
        ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
    }
    SpeedLimit = ProgressPoint.SpeedLimit;
}

void PositioningAIControl::LookAhead() {
    const auto ahead = [&](float offset, float perSpeed) {
        // With an offset of 5 and 0.5 for each m/s, a car at 20 m/s looks 15 m ahead.
        return AIPath->GetRoutePoint(ProgressDistance + offset + perSpeed * Car->CurrentSpeed);
    };
    TargetPoint = ahead(BaseAIConfig.OffsetToTargetPoint, BaseAIConfig.SpeedFactorToTargetPoint);
    TurnPredictionPoint = ahead(BaseAIConfig.OffsetTurnPrediction, BaseAIConfig.SpeedFactorToTurnPrediction);
}

}  // namespace Torvik
