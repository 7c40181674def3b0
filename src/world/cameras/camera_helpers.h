#pragma once

#include "platform/prelude.h"

namespace platform {
class Camera;
}
struct JoyStick;
struct JoyStickYaty;

/// Zooms a camera by a vertical stick: up is in.
class CameraFovController : public Component {
public:
    Ref<JoyStick> joystick;
    Ref<Camera> targetCamera;  ///< the main one unless set
    float minFov = 10, maxFov = 50;
    float changeSpeed = 30;  ///< degrees per second

private:
    void Awake() override;
    void Update() override;

    float targetFov = 0;
};

/// Rolls an object by a horizontal stick.
class TransformRotationController : public Component {
public:
    Ref<JoyStickYaty> joystick;
    Ref<Object> targetObject;
    float rotationSpeed = 2;
    bool invertRotation = false;
    bool smoothRotation = true;
    float smoothTime = 0.1f;

    /// "Check level": takes the roll out.
    void CheckYatay() { Roll(0); }

private:
    void Update() override;
    void Roll(float degrees);

    float currentRotation = 0, currentRotationVelocity = 0;
};

/// Circles a target under one finger.
class TouchOrbitCamera : public Component {
public:
    Ref<Object> target;
    float distance = 5;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -20, yMaxLimit = 80;

private:
    void Start() override;
    void LateUpdate() override;

    float x = 0, y = 0;  ///< yaw and pitch
    Vec3 offset;
};
