/*
 * Drives a car along its route while following or passing the traffic ahead. Each Drive takes the
 * speed that the coming turn allows, lowers it by what the front rays found, moves the car's
 * sideways offset and steers at the shifted target point. The rays are cast last, each group on
 * its own timer, so a decision rests on hits that an earlier call left in the member fields.
 */
#include "control/ai/race_driver.h"

#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"

namespace Torvik {
namespace {

constexpr float kFollowingGap = 2;  ///< metres
constexpr float kWaitingSpeed = 1;  ///< m/s; a driver who would go slower behind something stops and waits

}  // namespace

void RaceAIControl::Start() {
    PositioningAIControl::Start();
    // The base Start can leave the driver disabled, and then neither the config nor the ray
    // origins are set up.
    if (!Enabled()) return;
    RaceAIConfig = Extras(&RaceAIConfigAsset::RaceAIConfig);

    const Vec3 half = Car->Bounds.Extents();
    const float height = RaceAIConfig.HitPointHeight;
    const float corner = half.x + RaceAIConfig.OffsetForMainHitPoints;
    const float flank = half.x + RaceAIConfig.OffsetForAdditionalHitPoints;
    // Origins are in the car's own space: both front corners, and a centre point one metre ahead
    // of the nose.
    MainHitPoints = {
        Vec3{-corner, height, half.z}, {corner, height, half.z}, {Car->Bounds.Center().x, height, half.z + 1}};
    AdditionalHitPoints = {Vec3{-flank, height, -half.z}, {flank, height, -half.z}};
}

void RaceAIControl::Drive() {
    const float speed = SpeedBehindTraffic(SpeedForTurn(AngleTo(TurnPredictionPoint.Position), SpeedLimit));
    // Held at a standstill, the brake pedal would select reverse and drive the car backwards.
    handBrake = DistanceToAheadCollider < kInfinity && speed < kWaitingSpeed && Car->CurrentSpeed < 2 * kWaitingSpeed;
    SetVertical(handBrake ? 0 : PedalFor(std::min(SpeedLimit, speed)));
    MoveSideways();
    SteerAt(TargetPoint.Position + CurrentHorizontalOffset * Normalized(Cross(Owner().Up(), TargetPoint.Direction)));
    CheckStuck(Vertical());

    if (TimeFor(LastMainHitsTime, RaceAIConfig.MainHitDellayTime)) CastFrontRays();
    if (TimeFor(LastAdditionalHitsTime, RaceAIConfig.AdditionalHitDellayTime)) CastSideRays();
}

float RaceAIControl::SpeedBehindTraffic(float speed) const {
    // With nothing ahead, or before the first cast, the speed passes through and infinity stays
    // out of the arithmetic below.
    if (DistanceToAheadCollider == kInfinity) return speed;
    // Someone on foot has no body, and counts as standing still.
    const float following = Lerp(AheadRB ? Length(AheadRB->velocity) : 0, speed, RaceAIConfig.Aggressiveness);
    // With a reach of 20 and a hit at 12, room is (12 - 2) / 20 = 0.5. At a wanted speed of 30
    // behind a car doing 10, with Aggressiveness 0, the result is halfway, 20.
    const float room = (DistanceToAheadCollider - kFollowingGap) / RaceAIConfig.ObstacleHitDistance;
    // The car ahead may be faster than the wanted speed, so min keeps it from drawing this one
    // along.
    return std::min(speed, Lerp(following, speed, room));
}

float RaceAIControl::WantedOffset() const {
    const auto side = [&](bool right) { return right ? TargetPoint.OvertakeZoneRight : -TargetPoint.OvertakeZoneLeft; };
    const RaycastHit &left = MainHits[kLeft], &right = MainHits[kRight];
    // Both corners are blocked: a hit at 8 on the left and 14 on the right sends the car right,
    // where there is more room. Without a configured offset, chance decides.
    if (left && right)
        return side(BaseAIConfig.OffsetToTargetPoint != 0 ? left.distance < right.distance : Random().Chance(0.5f));
    if (left || right) return side(!right);
    // Only the centre is blocked, so the car stays on the side where it already is; an offset of 0
    // counts as left.
    if (MainHits[kCentre]) return side(CurrentHorizontalOffset > 0);
    // The front is clear, but the car goes back to the route only if the flank facing it is free.
    // Right of the route, that is the left flank.
    const bool wayBackIsTaken = bool(AdditionalHits[CurrentHorizontalOffset > 0 ? kLeft : kRight]);
    return wayBackIsTaken ? CurrentHorizontalOffset : 0;
}

void RaceAIControl::MoveSideways() {
    // The closer the car ahead, the faster the move: at 5 of a reach of 20 urgency is 0.75. An
    // obstacle without a body gets the same 0.2 as an empty road.
    const float urgency = AheadRB ? 1 - DistanceToAheadCollider / RaceAIConfig.ObstacleHitDistance : 0.2f;
    const float stride = urgency * Time().delta * RaceAIConfig.ChangeHorizontalOffsetSpeed;
    // Clamping comes after the step, so a narrower overtaking zone takes effect at once, whatever
    // the stride.
    CurrentHorizontalOffset = Clamp(MoveTowards(CurrentHorizontalOffset, WantedOffset(), stride),
                                    -TargetPoint.OvertakeZoneLeft, TargetPoint.OvertakeZoneRight);
}

void RaceAIControl::CastFrontRays() {
    AheadRB = nullptr;
    DistanceToAheadCollider = kInfinity;
    const float reach = RaceAIConfig.ObstacleHitDistance;
    for (Ray ray : {kLeft, kRight, kCentre}) {
        const Vec3 origin = MainHitPoints[ray];
        // The sideways part is opposite in sign to the origin's x when the factor is positive, so
        // the corner rays then lean inwards: x = -1 with a factor of 0.5 gives +0.5.
        const Vec3 slant{-RaceAIConfig.OffsetForMainHitDirections * origin.x, 0, reach};
        const RaycastHit& hit = MainHits[ray] = Cast(origin, slant, ray == kCentre ? reach / 2 : reach);
        // The nearest hit of the three sets both the distance and the body, so the two describe
        // the same obstacle.
        if (!hit || hit.distance >= DistanceToAheadCollider) continue;
        DistanceToAheadCollider = hit.distance;
        AheadRB = hit.rigidbody;
    }
}

void RaceAIControl::CastSideRays() {
    // These rays start at the tail, so the car's length is added to let them look as far past the
    // nose.
    const float reach = RaceAIConfig.ObstacleHitDistance + Car->Bounds.Size().z;
    for (Ray ray : {kLeft, kRight}) AdditionalHits[ray] = Cast(AdditionalHitPoints[ray], kForward, reach);
}

RaycastHit RaceAIControl::Cast(Vec3 localOrigin, Vec3 localDirection, float length) const {
    return Raycast(Owner().TransformPoint(localOrigin), Owner().TransformDirection(Normalized(localDirection)), length,
                   {AiDetectionMask, Triggers::Hit, Car->RB.Get()});
}

}  // namespace Torvik
