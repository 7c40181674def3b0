// How the kit camera follows the car from frame to frame.

#include "platform/kits/solvar_mobile_drag.h"
#include "platform/kits/solvar_settings.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/camera/view_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/math_extensions.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

using VectorExtentions::ZeroHeight;

constexpr float kMovingSpeed = 1;      ///< m/s
constexpr float kFullLeadSpeed = 100;  ///< m/s
constexpr float kStickFramesPerSecond = 60;
constexpr float kLensRadius = 0.25f;        ///< keeps the near plane out of walls
constexpr float kClearingPerSecond = 1.5f;  ///< how fast the camera goes back out once an obstacle has passed

/// The world's up, leaning toward the ground's on slopes of more than 30 degrees.
Vec3 UpOnSlope(const CarController& car) {
    Vec3 normal;
    for (const Ref<Wheel>& wheel : car.Wheels)
        if (wheel && wheel->IsGrounded()) normal += wheel->GetHit().normal;
    // The normals need no averaging, as only their direction counts. A 60 degree slope gives (60 -
    // 30) / (90 - 30) = 0.5, so the result lies halfway between the two directions.
    return Lerp(kUp, Normalized(normal), InverseLerp(30, 90, Angle(normal, kUp)));
}

void TurnToward(Object& pivot, float degrees, Vec3 axis, float share) {
    pivot.SetLocalRotation(Lerp(pivot.LocalRotation(), AngleAxis(degrees, axis), share));
}

}  // namespace

Vec3 CameraController::TargetPoint() {
    // Works the point out once a frame and returns the stored one after that. Setting CurrentFrame
    // to -1 forces a new one, which is needed whenever the car changes or jumps within a frame.
    if (std::exchange(CurrentFrame, Time().frame) == Time().frame) return targetPoint;
    if (!Car || !Car->RB) return targetPoint = Owner().Position();
    if (ActivePreset().IsFirstPerson && Car->FirstPersonCameraPos)
        return targetPoint = Car->FirstPersonCameraPos->Position();
    return targetPoint = Car->Owner().TransformPoint(Car->Bounds.Center());
}

void CameraController::FixedUpdate() {
    if (!Car) return;
    const float change = Car->CurrentSpeed - std::exchange(PrevCarSpeed, Car->CurrentSpeed);
    // Takes in only a share of each step's change in speed, which smooths the jolts before
    // ApplyGForce turns them into an offset.
    CarSpeedDelta = Lerp(CarSpeedDelta, change, ActivePreset().GForceLerp);
}

// The order matters: PlaceRig uses the angles that AimPivots sets, and CheckObstacles measures
// from where PlaceRig has put the rig. During a glide the routine does the obstacle and g-force
// work itself. The shake found last is applied by the next CheckObstacles.
void CameraController::LateUpdate() {
    if (!Car || !Car->RB) return;
    AimPivots();
    Owner().SetRotation(Lerp(Owner().Rotation(), RigGoal(), ActivePreset().SetRotationSpeed * Time().delta));
    PlaceRig();
    if (!SoftMoveCameraRoutine.Running() && !CheckObstacles()) ApplyGForce();
    UpdateEffects();
}

void CameraController::AimPivots() {
    const CameraPreset& preset = ActivePreset();
    if (UserControl) ManualRotation = UserControl->ManualCameraRotation;
    if (!preset.EnableRotation) {
        TargetHorizontalRotation = TargetVerticalRotation = 0;
    } else if (ManualRotation) {
        // A new orbit starts from straight ahead, not from the yaw that the automatic view had
        // reached; one still being held goes on from its own angles.
        const Vec2 from = CameraWasRotatedManually() ? Vec2{TargetHorizontalRotation, TargetVerticalRotation} : Vec2{};
        TargetHorizontalRotation = from.x + ViewInput().x;
        TargetVerticalRotation = Clamp(from.y - ViewInput().y, preset.MinVerticalAngle, preset.MaxVerticalAngle);
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (CameraWasRotatedManually()) {
        // The hold runs down only above kMovingSpeed, so a view chosen at a standstill stays until
        // the car drives.
        if (Car->CurrentSpeed > kMovingSpeed) TimerAfterMouseMove -= Time().delta;
    } else {
        TargetVerticalRotation = 0;
        TargetHorizontalRotation = AutomaticYaw();
    }
}

Vec2 CameraController::ViewInput() const {
    // A stick turns the view at the same rate whatever the frame rate, and beside the touch controls too.
    if (UserControl && UserControl->ViewDeltaFromGamepad && !Solvar_MobileUIDrag::IsDragging())
        return UserControl->ViewDelta * Time().unscaledDelta * kStickFramesPerSecond;
    const bool byDrag = !UserControl || The<Solvar_Settings>().mobileControllerEnabled;
    return byDrag ? Solvar_MobileUIDrag::DragDelta() : UserControl->ViewDelta;
}

float CameraController::AutomaticYaw() const {
    const CameraPreset& preset = ActivePreset();
    if (!TravelsLevel() || !Car->VehicleIsGrounded) return 0;
    if (Car->CurrentGear < 0) {
        const Ref<Object> seat = preset.IsFirstPerson ? Car->FirstPersonCameraPos : nullptr;
        // Reversing looks straight back. The sign decides which way round the head turns, and it
        // depends on the side of the car the seat is on.
        return seat && seat->LocalPosition().x > 0 ? -180 : 180;
    }
    // Near standstill the last target is kept, because the direction of so small a velocity would
    // make the view jitter.
    if (Car->CurrentSpeed <= kMovingSpeed) return TargetHorizontalRotation;
    const float slide = Car->VelocityAngle;
    // With a multiplier of 0.5, a slide of 60 degrees swings the view by 30. Past 90 the share
    // grows: 135 degrees gives halfway between 67.5 and 135, about 101, and 180 gives the full
    // 180.
    return Lerp(slide * preset.AdditionalRotationMultiplier, slide, InverseLerp(90, 180, std::abs(slide)));
}

// The first case that applies wins: no rotation, the seat's own, heading only, the direction of
// flight, and last the car's heading with the slope's up. Flight needs TravelsLevel, since a
// velocity that points straight down gives no heading to look along.
Quat CameraController::RigGoal() const {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableRotation) return {};
    if (preset.IsFirstPerson && Car->FirstPersonCameraPos) return Car->FirstPersonCameraPos->Rotation();
    if (preset.OnlyYRotation) return LookRotation(ZeroHeight(Car->Owner().Forward()));
    const bool flies = !Car->VehicleIsGrounded && Car->CurrentSpeed > kMovingSpeed && TravelsLevel();
    return flies ? LookRotation(Car->RB->velocity) : LookRotation(Car->Owner().Forward(), UpOnSlope(*Car));
}

// The limit is squared, so it stands for about 0.32 m/s; vertical speed doesn't count, and a car
// dropping straight down fails the test.
bool CameraController::TravelsLevel() const { return SquaredLength(ZeroHeight(Car->RB->velocity)) > 0.1f; }

void CameraController::PlaceRig() {
    const CameraPreset& preset = ActivePreset();
    // Unscaled time lets the player look around at the usual rate while game time is slowed,
    // whereas LateUpdate turns the rig itself in scaled time.
    const float share = Time().unscaledDelta * preset.SetRotationSpeed;
    preset.IsFirstPerson ? TurnHead(share) : TurnToward(*HorizontalRotation, TargetHorizontalRotation, kUp, share);
    TurnToward(*VerticalRotation, TargetVerticalRotation, kRight, share);
    // A multiplier of 2 puts the rig 1 m ahead at 50 m/s and 2 m from 100 m/s up. A negative one
    // counts as 0.
    const float lead = std::max(preset.VelocityMultiplier, 0.f) * Clamp01(Car->CurrentSpeed / kFullLeadSpeed);
    const float height = preset.IsFirstPerson ? Firstcam_Y_eksen : cam_Y_eksen;
    Owner().SetPosition(TargetPoint() + kUp * height + Car->Owner().Forward() * lead);
}

void CameraController::TurnHead(float share) {
    const float limit = ActivePreset().LookingBackLimitAngle;
    if (std::abs(TargetHorizontalRotation) != limit)
        LimitedHorizontalRotation =
            Lerp(LimitedHorizontalRotation, Clamp(TargetHorizontalRotation, -limit, limit), share);
    // The lean follows the angle and its sign: with a limit of 170 and an offset of 0.15, a turn
    // of 85 degrees moves the head by 0.075 and one of -170 by -0.15. The limit is the divisor, so
    // it must not be 0.
    HorizontalRotation->SetLocalPose({kRight * (ActivePreset().LookingBackXOffset * LimitedHorizontalRotation / limit),
                                      AngleAxis(LimitedHorizontalRotation, kUp)});
}

bool CameraController::CheckObstacles() {
    // Starts again from the unobstructed place, as the last frame may have left the parent pulled
    // in or offset; reach has to be the full distance.
    CameraParentTransform->SetLocalPosition(LocalCameraPos + CurrentShakeCameraPos);
    if (!ActivePreset().CheckObstacles) return false;
    const Vec3 from = Owner().Position();
    const Vec3 reach = CameraParentTransform->Position() - from;
    // The share recovers gradually, from 0.4 to 1 in 0.4 seconds, but a hit cuts it at once, so
    // the camera is not left behind a wall. With a reach of 5 m, a hit at 2.6 m and a gap of 0.1
    // m, it becomes 0.5.
    clearShare = MoveTowards(clearShare, 1, kClearingPerSecond * Time().unscaledDelta);
    if (Length(reach) > DistanceToObstacle)
        if (const RaycastHit hit = SphereCast(from, kLensRadius, Normalized(reach), Length(reach), {{Layer::Default}}))
            clearShare = std::min(clearShare, Clamp01((hit.distance - DistanceToObstacle) / Length(reach)));
    if (clearShare < 1) CameraParentTransform->SetPosition(from + reach * clearShare);
    // Still true while the camera is on its way back out, even without a hit, which keeps the
    // g-force offset off until the full distance is regained.
    return clearShare < 1;
}

void CameraController::ApplyGForce() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableGForceOffset) return;
    const float scale = CarSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
    // This adds to the current position, so CheckObstacles or Rest must have reset it in the same
    // frame, or the offset would pile up. A delta of 0.1 with a multiplier of 20 moves the camera
    // 2 m back; a negative delta moves it forward.
    CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() - kForward * CarSpeedDelta * scale);
}

void CameraController::UpdateEffects() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableShake) {
        CurrentShakeCameraPos = {};
        return;
    }
    float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, Car->CurrentSpeed);
    if (Car->CurrentSpeed < preset.MinSpeedForStartShake) {
        TargetShakeCameraPos = {};
        // The strength would be 0 below the starting speed and freeze the camera off centre; 1
        // lets the remaining shake settle back to zero.
        strength = 1;
    } else if (SquaredLength(CurrentShakeCameraPos - TargetShakeCameraPos) < 1e-10f) {
        // The old target has been reached, so a new one is drawn. Strength scales both its
        // distance and the speed toward it: from 15 to 60 m/s, a speed of 37.5 gives 0.5.
        const Vec2 offset{shakeRandom.Range(-1.f, 1.f), shakeRandom.Range(-1.f, 1.f)};
        TargetShakeCameraPos = {offset * preset.ShakeCameraRadius * strength, 0};
    }
    CurrentShakeCameraPos =
        MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, strength * preset.ShakeSpeed * Time().delta);
}

}  // namespace Torvik
