/*
 * Flies a camera object and aims it. MobileInput fills the three axes each frame from touch
 * controls, keys and gamepads, and CharacterControl's Update spends them: riding along when the
 * lock is on and a target exists, flying freely otherwise. Riding along copies the vehicle's
 * displacement since lastVehiclePosition, so SetVehicleTarget refreshes that when the lock goes
 * on, the target changes or a saved pose returns.
 */
#include "world/cameras/drone.h"

#include "platform/input/action_set.h"
#include "platform/input/input.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "world/cameras/joysticks.h"

namespace {

// LookAxis is in pixels per frame, so a stick fully over for 0.02 s counts as an 18 pixel drag.
constexpr float kStickPixelsPerSecond = 900;

Vec3 Flat(Vec3 direction) { return Normalized(ProjectOnPlane(direction, kUp)); }

}  // namespace

void CharacterControl::Start() {
    characterController = Owner().Get<CharacterController>();
    playerCamera->SetEnabled(true);
    if (!vehicleTarget) FindTarget();
    SetVehicleTarget(vehicleTarget);
    ForceSaveDroneState();
}

void CharacterControl::FindTarget() {
    vehicleTarget = FindWithTag("Player");
    if (!vehicleTarget) return LogWarning("Vehicle target not found! Please assign a target manually.");
    orbit = {Bearing(), 0};
}

// wasActive stays false until the first OnDisable, so the first enabling does not replace the
// placed pose with one never saved.
void CharacterControl::OnEnable() {
    if (wasActive) ForceLoadDroneState();
}

void CharacterControl::OnDisable() {
    ForceSaveDroneState();
    wasActive = true;
}

void CharacterControl::Update() {
    if (!isVehicleLockEnabled || !vehicleTarget) return FlyFreely();
    FollowTarget();
    FaceTarget();
}

void CharacterControl::FollowTarget() {
    // The exchange stores the new position while handing back the old, so this is one frame's
    // displacement and needs no frame time.
    const Vec3 travelled = vehicleTarget->Position() - std::exchange(lastVehiclePosition, vehicleTarget->Position());
    if (Length(travelled) > 0.01f) characterController->Move(travelled);
    const Vec3 level = (Flat(Owner().Forward()) * WalkAxis.y + Flat(Owner().Right()) * WalkAxis.x) * droneMoveSpeed;
    characterController->Move((level + kUp * RunAxis.y * droneVerticalSpeed) * Time().delta);
}

void CharacterControl::FaceTarget() {
    // The axis is already a per-frame distance, hence no frame time. With dragSpeed 10, 100 pixels
    // along x add 20 to orbit.x, which the 0.1 below makes 2 degrees of yaw; 100 along y take 3.8
    // degrees off the pitch.
    if (Length(LookAxis) > 0.1f) orbit += LookAxis * dragSpeed * Vec2{0.02f, -0.0038f};
    orbit.y = ClampAngle(orbit.y, minY, maxY);
    const Quat wanted = Euler(orbit.y, orbit.x * 0.1f + Bearing(), EulerAngles(Owner().Rotation()).z);
    Owner().SetRotation(Slerp(Owner().Rotation(), wanted, Time().delta * droneRotationSpeed));
    playerCamera->Owner().SetLocalRotation(Euler(orbit.y, 0, 0));
}

void CharacterControl::FlyFreely() {
    Object& eye = playerCamera->Owner();
    characterController->Move((Flat(eye.Forward()) + kUp) * RunAxis.y * 0.4f * Time().delta);
    // canMove stops only the walking; climbing and looking go on.
    const float speed = !canMove ? 0 : The<Input>().IsHeld(Key::LeftShift) ? runningSpeed : walkingSpeed;
    const Vec3 heading = Owner().Forward() * WalkAxis.y + eye.Right() * WalkAxis.x;
    characterController->Move(ProjectOnPlane(heading, kUp) * speed * Time().delta);

    rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
    eye.SetLocalRotation(Euler(rotationX, 0, 0));
    Owner().Rotate({0, LookAxis.x * lookSpeed, 0});
}

// Yaw towards the target, 0 along +z and 90 along +x. Callers must make sure that vehicleTarget is
// set.
float CharacterControl::Bearing() const {
    const Vec3 toTarget = vehicleTarget->Position() - Owner().Position();
    return Degrees(std::atan2(toTarget.x, toTarget.z));
}

void CharacterControl::ToggleVehicleLock() {
    SetVehicleLock(!isVehicleLockEnabled);
    // Wrapping turns 350 into -10; unwrapped, FaceTarget's clamp would make it maxY.
    if (isVehicleLockEnabled && vehicleTarget) orbit.y = NormalizeAngle(EulerAngles(Owner().Rotation()).x);
}

void CharacterControl::SetVehicleLock(bool enabled) {
    isVehicleLockEnabled = enabled;
    if (!enabled || !vehicleTarget) return;
    orbit.x = Bearing();
    SetVehicleTarget(vehicleTarget);
}

// Starts measuring from where the target is now; otherwise the next FollowTarget would move the
// drone by the whole gap between the old and the new vehicle. A null target leaves Update flying
// freely.
void CharacterControl::SetVehicleTarget(Ref<Object> newTarget) {
    vehicleTarget = newTarget;
    if (vehicleTarget) lastVehiclePosition = vehicleTarget->Position();
}

void CharacterControl::ForceSaveDroneState() {
    lastPose = Owner().GetPose();
    lastOrbit = orbit;
}

void CharacterControl::ForceLoadDroneState() {
    Owner().SetPose(lastPose);
    orbit = lastOrbit;
    SetVehicleTarget(vehicleTarget);
}

void CharacterControl::ResetDroneToDefault() {
    if (!vehicleTarget) return;
    Owner().SetPosition(vehicleTarget->Position() - vehicleTarget->Forward() * 5.f + vehicleTarget->Up() * 3.f);
    Owner().LookAt(vehicleTarget->Position());
    orbit = {Bearing(), 0};
    ForceSaveDroneState();
}

float CharacterControl::ClampAngle(float angle, float min, float max) {
    return Clamp(std::abs(angle) > 360 ? angle - 360 * Sign(angle) : angle, min, max);
}

void MobileInput::Awake() {
    fps = Owner().Get<CharacterControl>();
    actions = ActionSet::Load("CharacterInputActions");
    actions->Enable();
    if (vehicleLockButton) vehicleLockButton->onClick.Subscribe(this, &MobileInput::ToggleVehicleLock);
}

void MobileInput::Update() {
    fps->RunAxis = joyStick ? joyStick->InputDirection : Vec3{};
    fps->WalkAxis = joyStick1 ? joyStick1->InputDirection : Vec3{};
    fps->LookAxis = TouchField ? TouchField->TouchDist : Vec2{};
    AddDevices();
    if (!sceneManager || !sceneManager->activePlayerVehicle) return;
    Object& player = sceneManager->activePlayerVehicle->Owner();
    // Only on a change, since each call restarts the measurement and could swallow movement that
    // FollowTarget has yet to copy.
    if (fps->vehicleTarget != &player) fps->SetVehicleTarget(&player);
    CapHeight(player);
}

void MobileInput::AddDevices() {
    const Input& input = The<Input>();
    fps->WalkAxis += actions->FindAction("Move", true)->Value();
    fps->RunAxis.y += input.IsHeld(Key::E) - input.IsHeld(Key::Q);
    for (const Gamepad& pad : input.Gamepads()) {
        fps->RunAxis.y += pad.Value(PadControl::RightTrigger) - pad.Value(PadControl::LeftTrigger);
        fps->LookAxis += pad.RightStick() * kStickPixelsPerSecond * Time().delta;
    }
}

// By default a vehicle at height 20 gives a ceiling of 170. minGroundHeight matters just when the
// ceiling is below it: at -145 the ceiling is 5, and a drone above that goes to 10.
void MobileInput::CapHeight(const Object& vehicle) {
    const float ceiling = vehicle.Position().y + maxHeightDifference;
    const Vec3 position = Owner().Position();
    if (position.y > ceiling) Owner().SetPosition({position.x, std::max(ceiling, minGroundHeight), position.z});
}
