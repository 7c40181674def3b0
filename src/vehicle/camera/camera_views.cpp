// The kit camera's binding, and its changes of view.

#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/camera/main_camera.h"
#include "vehicle/camera/view_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/trailer_controller.h"

namespace Torvik {
namespace {

constexpr float kSizeMargin = 4.5f;  ///< metres added to the vehicle's size before a preset is asked for its pose

bool Same(const Pose& a, const Pose& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The position
    // limit is squared and stands for 0.01 mm.
    return SquaredLength(a.position - b.position) < 1e-10f && std::abs(glm::dot(a.rotation, b.rotation)) > 0.999999f;
}

}  // namespace

void CameraController::Awake() {
    for (CameraPreset& preset : CameraPresets) preset.Init();
    // The index starts at -1, for which ActivePreset would throw, so it must be set before the
    // update below.
    ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void CameraController::Start() {
    InitializePlayer::Start();
    if (UserControl) UserControl->OnChangeViewAction.Subscribe(this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(Ref<VehicleControllers> vehicle) {
    if (!InitializePlayer::Initialize(vehicle) || !Car) return IsInitialized;
    // The cached point may belong to the previous car, even within this frame.
    CurrentFrame = -1;
    // Without this, the first physics step would take the car's whole speed for a sudden change
    // and throw the camera back.
    PrevCarSpeed = Car->CurrentSpeed;
    Car->OnConnectTrailer.Subscribe(this, [this] { SoftMoveCamera(); });
    Car->AfterResetVehicleAction.Subscribe(this, &CameraController::OnResetCar);
    FaceForward();
    Owner().SetPose({TargetPoint() + kUp * cam_Y_eksen, Car->Owner().Rotation()});
    if (!MainCamera) MainCamera = FindOrCreateMainCamera(*CameraParentTransform);
    // Comes after the camera has been found, so that it gets the preset's field of view.
    UpdateActiveCamera(true);
    return IsInitialized;
}

void CameraController::Uninitialize() {
    if (Car) {
        Car->OnConnectTrailer.Unsubscribe(this);
        Car->AfterResetVehicleAction.Unsubscribe(this);
    }
    InitializePlayer::Uninitialize();
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    // Counting the tries ends the loop after one full round, even if the car offers none of the
    // presets.
    for (std::size_t tried = 0; tried < CameraPresets.size() && !Offers(ActivePreset()); ++tried) StepPreset();
    const CameraPreset& preset = ActivePreset();
    if (fastCameraRotation) {
        if (preset.EnableRotation) FaceForward();
        if (!preset.IsFirstPerson) LogInfo("FİLED 45");
        // A glide still running would overwrite the pose that is set next.
        SoftMoveCameraRoutine.Stop();
        Rest(RestingPose());
    }
    if (MainCamera) MainCamera->fieldOfView = preset.FieldOfView();
    if (const Ref<CabinView> cabin = sceneManager ? sceneManager->OnPlayerVehicle<CabinView>() : nullptr)
        cabin->Inside = preset.IsFirstPerson;
}

void CameraController::SetNextCamera() {
    StepPreset();
    SoftMoveCamera();
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    // Settles which preset is active before the routine reads its resting pose. The old glide is
    // then stopped, so that two never write the pose at once.
    UpdateActiveCamera(false);
    SoftMoveCameraRoutine.Stop();
    SoftMoveCameraRoutine = StartRoutine(DoSoftMoveCamera(needCheckObstacles));
}

bool CameraController::Offers(const CameraPreset& preset) const {
    return !preset.IsFirstPerson || !Car || Car->FirstPersonCameraPos;
}

void CameraController::StepPreset() {
    ActivePresetIndex = (ActivePresetIndex + 1) % static_cast<int>(CameraPresets.size());
    // Clears the head's turn and sideways lean, which a chase view would otherwise inherit, since
    // it sets only the pivot's rotation.
    LimitedHorizontalRotation = 0;
    HorizontalRotation->SetLocalPosition({});
}

void CameraController::FaceForward() {
    TargetHorizontalRotation = TargetVerticalRotation = 0;
    HorizontalRotation->SetLocalRotation({});
    VerticalRotation->SetLocalRotation({});
}

Pose CameraController::RestingPose() const {
    float size = kSizeMargin;
    // A car of 4.5 m with a trailer of 10 m gives 19 with the margin, which is 0.4 of the way
    // between preset sizes of 5 and 40. Coupling a trailer therefore moves the camera.
    if (Car) size += Car->Size + (Car->ConnectedTrailer ? Car->ConnectedTrailer->Size : 0);
    return {ActivePreset().GetLocalPosition(size), ActivePreset().GetLocalRotation(size)};
}

void CameraController::Rest(Pose pose) {
    CameraParentTransform->SetLocalPose(pose);
    // Kept apart from the transform as the base that CheckObstacles starts from, free of shake and
    // obstacle shifts.
    LocalCameraPos = pose.position;
}

Routine CameraController::DoSoftMoveCamera(bool needCheckObstacles) {
    const Pose target = RestingPose();
    // Starts from the stored base, because the transform's own position may include shake, g-force
    // or an obstacle's pull, which would then become part of the glide.
    Pose pose{LocalCameraPos, CameraParentTransform->LocalRotation()};
    while (!Same(pose, target)) {
        const float share = Time().delta * ChangeCameraSpeed;
        const Vec3 position = Lerp(pose.position, target.position, share);
        // The last steps are too small for single precision.
        const bool near = Distance(position, target.position) < 1e-3f;
        pose = {near ? target.position : position, Lerp(pose.rotation, target.rotation, share)};
        Rest(pose);
        // Rest has just reset the position, so the offset can't pile up even when the obstacle
        // check is skipped.
        if (!needCheckObstacles || !CheckObstacles()) ApplyGForce();
        co_await EndOfFrame{};
    }
}

void CameraController::OnResetCar() {
    // The point may have been found earlier in this frame, before the car was moved.
    CurrentFrame = -1;
    Owner().SetPosition(TargetPoint());
    // A view that the player is holding is left alone, as the snap would turn it forward.
    if (ActivePreset().EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

}  // namespace Torvik
