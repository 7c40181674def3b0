#pragma once

#include <optional>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace platform {

class Camera;
class Solvar_CarControllerV3;

enum class CameraMode { TPS, FPS, WHEEL, TOP };

/// The driving camera of every vehicle but the kit car. It moves its own object, which carries `actualCamera`.
/// It sets the field of view only when the mode changes, so others may zoom.
class Solvar_Camera : public Component {
public:
    Ref<Camera> actualCamera;
    CameraMode cameraMode = CameraMode::TPS;
    bool vehicle = false, hexelCar = false;  ///< the target's kind
    /// Raised by ChangeCamera while the old mode still holds.
    Event<> BeforeChange;

    void SetTarget(Ref<Solvar_CarControllerV3> newTarget);
    /// On to the next mode that the target has a place for.
    void ChangeCamera();

private:
    void Awake() override;
    void LateUpdate() override;

    void SetMode(CameraMode mode);
    /// Where a mode that rides on the vehicle sits.
    Ref<Object> MountOf(CameraMode mode) const;
    void FollowVehicle();
    /// This frame's looking around by finger, mouse or stick, in degrees right and up.
    std::optional<Vec2> LookInput();
    void LookAround();
    Pose ChasePose();
    Pose MountedPose(const Object& mount) const;
    Pose TopPose() const;

    Ref<Solvar_CarControllerV3> target;
    Vec3 anchor;   ///< the vehicle's place, with its bumps smoothed out
    Vec2 heading;  ///< the yaw and pitch that the camera trails at
    Vec2 headingRate;
    Vec2 look;               ///< the player's own turn of the view, right and up
    float lookRested = 0;    ///< seconds since they let go
    float trailedSpeed = 0;  ///< m/s; the camera drops back by what it lags behind
    bool mouseDrags = false;
    float clearShare = 1;  ///< of its distance, that no wall is in the way of
};

/// The showroom's camera, which circles a target. A drag turns it, and a pinch or the mouse wheel moves it closer.
class Solvar_ShowroomCamera : public Component {
public:
    Ref<Object> target;
    float orbitX = 0;   ///< the camera's yaw; it glides to whatever is written to these three
    float orbitY = 12;  ///< degrees that it looks down
    float distance = 8;
    bool orbitingNow = false;  ///< circles by itself
    float orbitSpeed = 8;      ///< degrees per second
    Vec2 pitchRange{2, 60};    ///< what the player can reach
    Vec2 distanceRange{2, 12};

private:
    void OnEnable() override { placed = false; }
    void LateUpdate() override;
    void FollowPointer();

    bool placed = false;
    Vec3 shownFocus;
    Vec3 shownOrbit;  ///< yaw, pitch and distance
    bool mouseDrags = false, fingerDrags = false;
};

}  // namespace platform
