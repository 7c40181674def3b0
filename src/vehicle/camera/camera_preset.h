#pragma once

#include "platform/prelude.h"

namespace Torvik {

/// One view of the kit camera. Angles are degrees and speeds m/s.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;   ///< from the car's FirstPersonCameraPos
    bool CheckObstacles = false;  ///< the camera comes in front of whatever static thing would hide the car
    float LookingBackLimitAngle = 170;
    float LookingBackXOffset = 0.15f;  ///< how far the head leans out at that angle

    /// Markers of the camera's pose for the smallest and the largest vehicle; Init uses them up.
    Ref<Object> MinCameraLocalPosition, MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;
    float MaxTargetVehicleSize = 40;
    float VelocityMultiplier = 0;  ///< how far the rig leads the car at 100 m/s

    bool EnableGForceOffset = false;  ///< drops back as the car speeds up, closes in as it slows
    float AccelerationGForceMultiplier = 20;
    float BrakeGForceMultiplier = 10;
    float GForceLerp = 0.01f;

    bool EnableRotation = false;  ///< follows the car's turning, and may be orbited
    bool OnlyYRotation = false;
    float MinVerticalAngle = -15;
    float MaxVerticalAngle = 40;
    float SetRotationSpeed = 5;
    float AdditionalRotationMultiplier = 0.5f;  ///< the share of a slide's angle that the camera swings by

    bool EnableShake = true;
    Vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1;
    float MinSpeedForStartShake = 15;
    float MaxSpeedForMaxShake = 60;

    Pose MinPose, MaxPose;

    void Init();
    Vec3 GetLocalPosition(float targetSize) const;
    Quat GetLocalRotation(float targetSize) const;
    float FieldOfView() const { return IsFirstPerson ? 85 : 30; }
};

}  // namespace Torvik
