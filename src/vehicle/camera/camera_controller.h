#pragma once

#include "vehicle/camera/camera_preset.h"
#include "vehicle/player/initialize_player.h"

namespace platform {
class Camera;
class Solvar_SceneManager;
}  // namespace platform

namespace Torvik {

struct ViewControl;

/// The kit camera: chase and cockpit views of the bound car, which the player steps through and looks around in.
/// Its object carries the yaw pivot, that the pitch pivot, that the camera's parent, and that the camera.
class CameraController : public InitializePlayer {
public:
    Ref<Solvar_SceneManager> sceneManager;
    Ref<ViewControl> UserControl;
    std::vector<CameraPreset> CameraPresets;  ///< at least one
    Ref<Object> HorizontalRotation;
    Ref<Object> VerticalRotation;
    Ref<Object> CameraParentTransform;
    Ref<Camera> MainCamera;          ///< found or made when it is empty
    float cam_Y_eksen = 0;           ///< "camera y axis": the rig's height above the target point in chase views
    float Firstcam_Y_eksen = 0;      ///< the same in first-person views
    float ChangeCameraSpeed = 5;     ///< of the glide between views
    float DellayAfterMouseMove = 4;  ///< seconds of driving for which a manual orbit is held
    float DistanceToObstacle = 0.1f;
    int ActivePresetIndex = -1;

    bool Initialize(Ref<VehicleControllers> vehicle) override;
    void Uninitialize() override;

    const CameraPreset& ActivePreset() const { return CameraPresets.at(ActivePresetIndex); }
    /// The point that the rig follows.
    Vec3 TargetPoint();
    bool CameraWasRotatedManually() const { return TimerAfterMouseMove > 0; }

    /// Applies the active preset, and with `fastCameraRotation` snaps to its pose. A view that the car does not offer
    /// is skipped.
    void UpdateActiveCamera(bool fastCameraRotation);
    void SetNextCamera();
    /// Glides to the active preset's pose.
    void SoftMoveCamera(bool needCheckObstacles = true);

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    bool Offers(const CameraPreset& preset) const;
    void StepPreset();
    void FaceForward();
    Pose RestingPose() const;
    void Rest(Pose pose);
    Routine DoSoftMoveCamera(bool needCheckObstacles);
    void OnResetCar();

    void AimPivots();
    Vec2 ViewInput() const;
    float AutomaticYaw() const;
    Quat RigGoal() const;
    bool TravelsLevel() const;
    void PlaceRig();
    void TurnHead(float share);
    /// Places the camera's parent; true when an obstacle has moved it.
    bool CheckObstacles();
    void ApplyGForce();
    void UpdateEffects();

    std::int64_t CurrentFrame = -1;  ///< in which the target point was found
    Vec3 targetPoint;
    float TimerAfterMouseMove = 0;
    bool ManualRotation = false;
    float TargetHorizontalRotation = 0;
    float LimitedHorizontalRotation = 0;
    float TargetVerticalRotation = 0;
    Task SoftMoveCameraRoutine;
    float CarSpeedDelta = 0;
    float PrevCarSpeed = 0;
    Vec3 LocalCameraPos;
    Vec3 CurrentShakeCameraPos, TargetShakeCameraPos;
    float clearShare = 1;  ///< how much of its distance the obstacles leave the camera
    RandomStream shakeRandom;
};

}  // namespace Torvik
