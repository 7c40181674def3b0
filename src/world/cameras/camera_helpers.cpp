/*
 * Lets touch controls steer cameras and objects: one stick zooms, another rolls an object, and a
 * dragging finger orbits a target. Each component keeps its own angle or target between frames and
 * changes it from the input. The orbit works in LateUpdate, after the frame's ordinary updates
 * have moved things.
 */
#include "world/cameras/camera_helpers.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "world/cameras/drone.h"
#include "world/cameras/joysticks.h"

void CameraFovController::Awake() {
    if (!targetCamera) targetCamera = Camera::Main();
    targetFov = targetCamera->fieldOfView;
}

void CameraFovController::Update() {
    if (!joystick || std::abs(joystick->InputDirection.y) < 0.01f) return;
    // Pushing up narrows the view, which zooms in: with a changeSpeed of 30, half a second of full
    // push takes 15 degrees off, within the limits.
    targetFov = Clamp(targetFov - changeSpeed * joystick->InputDirection.y * Time().delta, minFov, maxFov);
    targetCamera->fieldOfView = Lerp(targetCamera->fieldOfView, targetFov, Time().delta * 10);
}

void TransformRotationController::Update() {
    if (!joystick || !targetObject) return;
    const float push = joystick->InputDirection.x;
    if (std::abs(push) <= 0.1f) {
        // Drops the leftover speed, so the next smoothed push starts from rest.
        currentRotationVelocity = 0;
        return;
    }
    const float step = push * rotationSpeed * (invertRotation ? -1 : 1);
    Roll(smoothRotation
             ? SmoothDamp(currentRotation, currentRotation + step, currentRotationVelocity, smoothTime, Time().delta)
             : currentRotation + step * Time().delta);
}

void TransformRotationController::Roll(float degrees) {
    const Vec3 angles = EulerAngles(targetObject->Rotation());
    // Pitch and yaw are read back, but the roll comes from currentRotation, so it can run past 360
    // without a jump.
    targetObject->SetRotation(Euler(angles.x, angles.y, currentRotation = degrees));
}

void TouchOrbitCamera::Start() {
    const Vec3 angles = EulerAngles(Owner().Rotation());
    // x holds the yaw and y the pitch, hence the crossed axes; starting from the present angles
    // avoids a jump at the first touch.
    x = angles.y;
    y = angles.x;
    offset = -kForward * distance;
}

void TouchOrbitCamera::LateUpdate() {
    const std::vector<Touch>& touches = The<Input>().Touches();
    if (touches.size() != 1) return;
    if (touches[0].phase == TouchPhase::Moved) {
        x += touches[0].delta.x * xSpeed * 0.02f;
        y = CharacterControl::ClampAngle(y - touches[0].delta.y * ySpeed * 0.02f, yMinLimit, yMaxLimit);
    }
    const Quat rotation = Euler(y, x, 0);
    // Turning the offset with the camera keeps the target straight ahead at the set distance: at
    // yaw 90 and distance 10, the camera stands at -10 on the world's x axis from it.
    Owner().SetPose({target->Position() + rotation * offset, rotation});
}
