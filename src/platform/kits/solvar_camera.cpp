/*
 * Places two cameras, each in its own LateUpdate. The driving camera eases an anchor and a heading
 * after the vehicle, adds the player's own turn of the view, and then builds the pose of the
 * current mode from those shared values, so the steps must run in that order. The showroom camera
 * turns pointer input into a wanted orbit and glides the shown one towards it. Both read the mouse
 * through MouseDrag and blend with Easing, which keeps the motion independent of the frame rate.
 */
#include "platform/kits/solvar_camera.h"

#include "platform/input/input.h"
#include "platform/kits/solvar_mobile_drag.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

constexpr float kOutsideView = 45, kMountedView = 80;  ///< fields of view
constexpr float kChasePitch = 8.5f, kMountedPitch = 7, kTopPitch = 44;
constexpr float kTrailSeconds = 0.22f;
constexpr float kTeleport = 12;    ///< metres in a frame, beyond which the camera jumps too
constexpr float kLookRest = 1.2f;  ///< seconds before the view swings back
constexpr float kDegreesPerScreenHeight = 200, kStickDegreesPerSecond = 160;

/// This frame's drag of the mouse in degrees, if its press was beside the interface.
std::optional<Vec2> MouseDrag(bool& dragging) {
    const Mouse& mouse = The<Input>().GetMouse();
    // A press decides whether the drag counts, and that holds until all buttons are up, so a drag
    // begun on the interface does not turn the view after sliding off it.
    if (std::ranges::any_of(mouse.buttons, &ButtonState::pressed)) dragging = !IsOverUi(mouse.position);
    if (std::ranges::none_of(mouse.buttons, &ButtonState::held)) dragging = false;
    if (!dragging) return {};
    // Scaling by the screen's height makes a drag feel alike at any resolution: 108 of 1080 pixels
    // turn the view 20 degrees.
    return mouse.delta * kDegreesPerScreenHeight / The<Screen>().Size().y;
}

Vec2 YawAndPitch(Vec3 direction) {
    // Pitch is positive downwards, as Euler takes it here. The clamp keeps a rounding error just
    // beyond 1 from making asin return NaN.
    return {Degrees(std::atan2(direction.x, direction.z)), -Degrees(std::asin(Clamp(direction.y, -1, 1)))};
}

/// The share of a gap that closes in this frame, at a rate per second.
float Easing(float rate) { return 1 - std::exp(-rate * Time().delta); }

}  // namespace

void Solvar_Camera::Awake() {
    const Ref<Solvar_SceneManager> scene = Solvar_SceneManager::Instance();
    scene->activePlayerCamera = this;
    SetTarget(scene->activePlayerVehicle);
}

void Solvar_Camera::SetTarget(Ref<Solvar_CarControllerV3> newTarget) {
    target = newTarget;
    vehicle = target && target->Vehicle;
    hexelCar = target && target->drivetrain && !vehicle;
    // An infinite distance to the new vehicle makes FollowVehicle jump there instead of gliding.
    anchor = Vec3{kInfinity};
    SetMode(CameraMode::TPS);
}

// Null stands for a mode that does not ride on the vehicle as well as for a mount that is not set;
// callers take both as a view from outside.
Ref<Object> Solvar_Camera::MountOf(CameraMode mode) const {
    if (!target) return nullptr;
    return mode == CameraMode::FPS ? target->cockpitView : mode == CameraMode::WHEEL ? target->wheelView : nullptr;
}

void Solvar_Camera::ChangeCamera() {
    BeforeChange.SafeInvoke();
    CameraMode mode = cameraMode;
    // The loop ends because TOP and TPS need no mount. With neither mount set, TPS passes over FPS
    // and WHEEL to TOP, and TOP wraps round to TPS.
    do mode = mode == CameraMode::TOP ? CameraMode::TPS : CameraMode(int(mode) + 1);
    while ((mode == CameraMode::FPS || mode == CameraMode::WHEEL) && !MountOf(mode));
    SetMode(mode);
}

void Solvar_Camera::SetMode(CameraMode mode) {
    cameraMode = mode;
    look = {};
    actualCamera->fieldOfView = MountOf(mode) ? kMountedView : kOutsideView;
    actualCamera->nearClip = MountOf(mode) ? 0.08f : 0.3f;
}

void Solvar_Camera::LateUpdate() {
    if (!target) return;
    FollowVehicle();
    LookAround();
    const Ref<Object> mount = MountOf(cameraMode);
    Owner().SetPose(mount ? MountedPose(*mount) : cameraMode == CameraMode::TOP ? TopPose() : ChasePose());
}

/// It trails between the nose and the way that the vehicle moves, so a slide shows the vehicle's flank.
void Solvar_Camera::FollowVehicle() {
    const Object& root = target->Owner();
    const Vec3 velocity = root.Get<Rigidbody>()->velocity;
    const float speed = Dot(velocity, root.Forward());
    // The way of travel gains weight with forward speed, from 0 at 2 m/s through 0.5 at 6 to 1 at
    // 10, so the jittery direction of a slow vehicle does not swing the camera.
    const Vec3 travel = Normalized(ProjectOnPlane(velocity, kUp)) * InverseLerp(2, 10, speed);
    const Vec2 wanted = YawAndPitch(Normalized(root.Forward() + travel));
    // After a jump the rates and the trailed speed start afresh too, or the camera would swing and
    // surge from the old place.
    if (Distance(anchor, root.Position()) > kTeleport) {
        anchor = root.Position();
        heading = wanted;
        headingRate = {};
        trailedSpeed = speed;
    }
    // Only the height is eased; sideways and forwards the anchor stays exactly on the vehicle.
    anchor = {root.Position().x, Lerp(anchor.y, root.Position().y, Easing(9)), root.Position().z};
    trailedSpeed = Lerp(trailedSpeed, speed, Easing(2));
    if (Time().delta <= 0) return;
    heading.x = SmoothDampAngle(heading.x, wanted.x, headingRate.x, kTrailSeconds, Time().delta);
    // Pitch takes three times as long as yaw and is held to 25 degrees, so crests and dips barely
    // rock the view.
    heading.y = SmoothDampAngle(heading.y, Clamp(wanted.y, -25, 25), headingRate.y, 3 * kTrailSeconds, Time().delta);
}

// The on-screen drag goes before a stick, and a stick before the mouse. An empty result means that
// nobody is looking around, while a drag held still gives a zero turn, which keeps the view from
// swinging back.
std::optional<Vec2> Solvar_Camera::LookInput() {
    if (Solvar_MobileUIDrag::IsDragging()) return Solvar_MobileUIDrag::DragDelta();
    for (const Gamepad& pad : The<Input>().Gamepads())
        if (pad.RightStick() != Vec2{}) return pad.RightStick() * kStickDegreesPerSecond * Time().unscaledDelta;
    return MouseDrag(mouseDrags);
}

/// The view stays where the player left it until the vehicle moves.
void Solvar_Camera::LookAround() {
    const std::optional<Vec2> turn = LookInput();
    lookRested = turn ? 0 : lookRested + Time().delta;
    if (turn) look += *turn;
    // The speed is in km/h and has no sign, so reversing brings the view back as well.
    if (lookRested > kLookRest && target->speed > 5) look *= 1 - Easing(3);
    // Outside, yaw is wrapped so that the view swings back the shorter way, and looking up ends
    // where it cancels the chase pitch, which is level on flat ground.
    look = MountOf(cameraMode) ? glm::clamp(look, {-140, -35}, {140, 35})
                               : Vec2{DeltaAngle(0, look.x), Clamp(look.y, -50, kChasePitch)};
}

Pose Solvar_Camera::ChasePose() {
    const Vec3 size = target->size;
    const float speed = Dot(target->Owner().Get<Rigidbody>()->velocity, target->Owner().Forward());
    // Speeding up drops the camera back and braking brings it closer. At 22 m/s with 20 trailed,
    // this gives 0.4 + 0.24 = 0.64 m on top of the distance set by the vehicle's size.
    const float surge = Clamp((speed - trailedSpeed) * 0.2f, -0.5f, 0.8f) + std::abs(trailedSpeed) * 0.012f;
    const float distance = 2.2f + size.z * 0.6f + size.y * 2.1f + surge;
    const Vec3 focus = anchor + kUp * (size.y * 0.92f);
    const Quat rotation = Euler(kChasePitch + heading.y * 0.7f - look.y, heading.x + look.x, 0);
    const RaycastHit wall = SphereCast(focus, 0.35f, rotation * -kForward, distance, {.layers = {Layer::Default}});
    // A wall pulls the camera in at once, but it moves out again gradually: a hit at 4 m of 8 cuts
    // the share straight to 0.5. The sphere's radius keeps the view a little off the wall.
    clearShare = std::min(Lerp(clearShare, 1, Easing(2)), wall ? wall.distance / distance : 1);
    return {focus + rotation * -kForward * distance * clearShare, rotation};
}

Pose Solvar_Camera::MountedPose(const Object& mount) const {
    // The driver's view leans into a bend by a fifth of a second's worth of turning: 30 degrees
    // per second add 6 degrees, and 12 is the limit.
    const float intoTheTurn = cameraMode == CameraMode::FPS ? Clamp(headingRate.x * 0.2f, -12, 12) : 0;
    return {mount.Position(), mount.Rotation() * Euler(kMountedPitch - look.y, look.x + intoTheTurn, 0)};
}

Pose Solvar_Camera::TopPose() const {
    const Quat yaw = Euler(0, heading.x + look.x, 0), rotation = yaw * Euler(kTopPitch, 0, 0);
    const float distance = 10 + 2 * target->size.z + std::abs(trailedSpeed) * 0.3f;
    // It looks at a point ahead of the vehicle, to show more of the road in front. Only the yaw of
    // the player's look counts here.
    return {anchor + yaw * kForward * (distance * 0.17f) - rotation * kForward * distance, rotation};
}

void Solvar_ShowroomCamera::LateUpdate() {
    if (!target) return;
    FollowPointer();
    // The first frame after enabling takes the whole step, so the camera starts in place instead
    // of gliding in from an old one.
    const float share = std::exchange(placed, true) ? Easing(8) : 1;
    shownFocus = Lerp(shownFocus, target->Position(), share);
    shownOrbit = {LerpAngle(shownOrbit.x, orbitX, share), Lerp(shownOrbit.y, orbitY, share),
                  Lerp(shownOrbit.z, distance, share)};
    const Quat rotation = Euler(shownOrbit.y, shownOrbit.x, 0);
    Owner().SetPose({shownFocus - rotation * kForward * shownOrbit.z, rotation});
}

void Solvar_ShowroomCamera::FollowPointer() {
    const Input& input = The<Input>();
    const std::vector<Touch>& fingers = input.Touches();
    const bool onTheCar = std::ranges::none_of(fingers, [](const Touch& each) { return IsOverUi(each.position); });
    // Only the first finger's landing decides, so a gesture keeps its meaning when it later passes
    // over the interface.
    if (!fingers.empty() && fingers[0].phase == TouchPhase::Began) fingerDrags = onTheCar;
    std::optional<Vec2> turn = MouseDrag(mouseDrags);
    float zoom = IsOverUi(input.GetMouse().position) ? 1 : std::pow(0.9f, input.GetMouse().scroll.y);
    if (fingerDrags && fingers.size() == 1) turn = fingers[0].delta * kDegreesPerScreenHeight / The<Screen>().Size().y;
    if (fingerDrags && fingers.size() == 2) {
        const Vec2 span = fingers[1].position - fingers[0].position;
        // Taking this frame's movements off the span gives the one before. Growing from 199 to 249
        // pixels gives 200 / 250 = 0.8, so 8 m become 6.4. The added 1 prevents a division by zero
        // when the fingers meet.
        zoom = (Length(span - fingers[1].delta + fingers[0].delta) + 1) / (Length(span) + 1);
    }
    // The range binds only when the player zooms, so a distance written from outside may lie
    // beyond it.
    if (zoom != 1) distance = Clamp(distance * zoom, distanceRange.x, distanceRange.y);
    if (turn) orbitY = Clamp(orbitY - turn->y, pitchRange.x, pitchRange.y);
    // A drag replaces the circling, even while it is held still.
    orbitX += turn ? turn->x : orbitingNow * orbitSpeed * Time().delta;
}

}  // namespace platform
