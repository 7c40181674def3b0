/*
 * Drives along a path and lets the car slide through sharp bends. Each step steers at the midpoint
 * of the two points ahead and takes its speed from the angle to it, the traffic and the route's
 * limit. The ray that finds traffic is cast last and only at intervals, so the steps between rely
 * on the previous result.
 */
#include "control/ai/drift_driver.h"

#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"

namespace Torvik {
namespace {

constexpr float kSlidingAngle = 15;  ///< degrees

}  // namespace

void DriftAIControl::Start() {
    PositioningAIControl::Start();
    DriftAIConfig = Extras(&DriftAIConfigAsset::DriftAIConfig);
}

void DriftAIControl::Drive() {
    TargetPointResult = (TargetPoint.Position + TurnPredictionPoint.Position) / 2.f;
    const float lookAngle = std::abs(AngleTo(TargetPointResult));
    const float speed = SpeedBehindTraffic(SpeedForTurn(lookAngle, BaseAIConfig.MaxSpeed));
    const float pedal = PedalFor(std::min(speed, SpeedLimit));

    const bool sharpTurn = lookAngle > BaseAIConfig.LookAngleSppedFactor && Car->VelocityAngle < kSlidingAngle;
    handBrake = sharpTurn && pedal < -0.1f;
    // In a sharp turn the hand brake replaces the foot brake: a pedal of -0.5 becomes 0 with the
    // hand brake on.
    SetVertical(sharpTurn ? Clamp01(pedal) : pedal);
    SteerAt(TargetPointResult);
    CheckStuck(1);

    if (TimeFor(LastMainHitTime, DriftAIConfig.HitDellayTime)) CastRay();
}

float DriftAIControl::SpeedBehindTraffic(float speed) const {
    if (!AheadRB) return speed;
    // At 7.5 m of a 15 m ray, behind a car doing 10 m/s, a wanted 30 becomes 20. The minimum keeps
    // a faster car ahead from raising the speed.
    return std::min(speed,
                    Lerp(Length(AheadRB->velocity), speed, DistanceToAheadRB / DriftAIConfig.ObstacleHitDistance));
}

void DriftAIControl::CastRay() {
    // Halfway between the nose and the direction of travel, as a sliding car does not move where
    // it points.
    const Vec3 heading = (Owner().Forward() + Normalized(Car->RB->velocity)) / 2.f;
    const Vec3 origin = Owner().TransformPoint(kUp * DriftAIConfig.HitPointHeight) + heading * (Car->Size / 2 + 0.5f);
    const RaycastHit hit = Raycast(origin, Normalized(heading), DriftAIConfig.ObstacleHitDistance,
                                   {AiDetectionMask, Triggers::Hit, Car->RB.Get()});
    AheadRB = hit.rigidbody;
    DistanceToAheadRB = hit.distance;
}

}  // namespace Torvik
