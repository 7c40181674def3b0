/*
 * Waits parked until a target is noticed, then chases the place where it is heading. Noticing is
 * tested only while parked, so losing sight of the target does not end a chase. Without a target
 * the car parks, and backing up takes precedence over both.
 */
#include "control/ai/pursuit_driver.h"

#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"

namespace Torvik {

void PursuitAIControl::Start() {
    BaseAIControl::Start();
    PursuitAIConfig = Extras(&PursuitAIConfigAsset::PursuitAIConfig);
}

void PursuitAIControl::FixedUpdate() {
    if (Reverse) return StepReverse();
    if (InPursuit && TargetRB) return Chase();
    Park();
    if (TargetRB) InPursuit = NoticesTarget();
}

void PursuitAIControl::Chase() {
    const auto after = [&](float seconds) { return TargetRB->Position() + TargetRB->velocity * seconds; };
    // The offsets count as seconds here: 5 and 0.5 aim 5.5 s ahead, which is 55 m in front of a
    // target doing 10 m/s.
    const Vec3 target = after(BaseAIConfig.OffsetToTargetPoint + BaseAIConfig.SpeedFactorToTargetPoint);
    const Vec3 turn = after(BaseAIConfig.OffsetTurnPrediction + BaseAIConfig.SpeedFactorToTurnPrediction);
    const bool behind = Owner().InverseTransformPoint(target).z < 0;

    handBrake = false;
    // With the aim point behind it, the car keeps to MinSpeed while it turns round.
    SetVertical(PedalFor(behind ? BaseAIConfig.MinSpeed : SpeedForTurn(AngleTo(turn), BaseAIConfig.MaxSpeed)));
    SteerAt(target);
    CheckStuck(Vertical());
}

bool PursuitAIControl::NoticesTarget() {
    const Vec3 toTarget = TargetRB->Position() - Owner().Position();
    if (Length(toTarget) <= PursuitAIConfig.VisibilityAreaIgnoreObstacle) return true;
    // The timer is asked first, so a target behind the car still uses up the interval. The
    // close-range test above runs at every step.
    if (!TimeFor(LastHitTime, PursuitAIConfig.HitDellayTime) || Dot(toTarget, Owner().Forward()) <= 0) return false;

    const Vec3 direction = Normalized(toTarget);
    // Starts the ray just beyond half the car's size, so that it begins outside the car's own
    // body.
    const Vec3 eye = Owner().Position() + direction * (Car->Size / 2 + 0.1f) + kUp * PursuitAIConfig.HitPointHeight;
    return Raycast(eye, direction, PursuitAIConfig.VisibilityArea, {PursuitAIConfig.ObstacleHitMask}).rigidbody ==
           TargetRB;
}

}  // namespace Torvik
