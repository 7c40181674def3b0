#pragma once

#include "platform/prelude.h"

namespace platform {
class ActionSet;
class Button;
class Camera;
class CharacterController;
class Solvar_SceneManager;
}  // namespace platform
class FixedTouchField;
struct JoyStick;
struct JoyStick3;

/// The drone: a flying camera that either rides along with the player's vehicle and faces it, or flies freely.
class CharacterControl : public Component {
public:
    Ref<Camera> playerCamera;  ///< on a child
    bool isVehicleLockEnabled = false;
    Ref<Object> vehicleTarget;

    // Flying freely.
    float walkingSpeed = 2, runningSpeed = 11.5f;  ///< m/s; the second with the left Shift
    float lookSpeed = 0.04f;                       ///< degrees a pixel
    float lookXLimit = 45;
    bool canMove = true;

    // Locked to the vehicle.
    float dragSpeed = 10;
    float minY = -80, maxY = 80;
    float droneMoveSpeed = 5, droneVerticalSpeed = 3, droneRotationSpeed = 3;

    Vec2 RunAxis;   ///< y climbs
    Vec2 WalkAxis;  ///< right and forwards
    Vec2 LookAxis;  ///< pixels dragged in this frame

    void ToggleVehicleLock();
    void SetVehicleLock(bool enabled);
    void SetVehicleTarget(Ref<Object> newTarget);
    void ForceSaveDroneState();
    void ForceLoadDroneState();
    /// Puts the drone behind and above the target.
    void ResetDroneToDefault();

    /// Brings the angle one turn nearer to zero if it is more than a turn away, and then limits it.
    static float ClampAngle(float angle, float min, float max);
    static float NormalizeAngle(float angle) { return DeltaAngle(0, angle); }

private:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void FindTarget();
    void FollowTarget();
    void FaceTarget();
    void FlyFreely();
    float Bearing() const;

    Ref<CharacterController> characterController;
    float rotationX = 0;
    Vec2 orbit;  ///< the yaw offset and the pitch
    Vec3 lastVehiclePosition;
    Pose lastPose;
    Vec2 lastOrbit;
    bool wasActive = false;
};

/// Beside the drone's CharacterControl: feeds it from the on-screen controls, or else from keys and gamepad, keeps it
/// on the player's vehicle, and caps its height. E and Q, or the triggers, climb and sink.
class MobileInput : public Component {
public:
    Ref<Solvar_SceneManager> sceneManager;
    Ref<JoyStick> joyStick;
    Ref<JoyStick3> joyStick1;
    Ref<FixedTouchField> TouchField;
    Ref<Button> vehicleLockButton;
    float maxHeightDifference = 150, minGroundHeight = 10;

    void ToggleVehicleLock() { fps->ToggleVehicleLock(); }

private:
    void Awake() override;
    void Update() override;
    void AddDevices();
    void CapHeight(const Object& vehicle);

    Ref<CharacterControl> fps;
    std::shared_ptr<ActionSet> actions;
};
