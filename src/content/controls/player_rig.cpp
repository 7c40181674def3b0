/*
 * Registers builders for three templates: the desktop rig, the touch rig, which is the same rig
 * with touch controls added, and the main camera. The builders run on a root object when a
 * template is instantiated, not at registration. BuildRig makes the input first, since the camera
 * controller needs it, and returns it so that the touch template can connect its controls.
 */
#include "content/controls/player_rig.h"

#include "content/controls/kit_touch_controls.h"
#include "content/instruments/kit_dashboard.h"
#include "control/player/car_controller_input.h"
#include "control/player/extra_controls.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/loading.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/settings.h"
#include "vehicle/ui/car_state_ui.h"

namespace content {
namespace {

using namespace Torvik;

/// `place` is where the camera stands behind the smallest car, looking down by `pitch`.
CameraPreset ChaseView(Object& rig, std::string name, Vec3 place, float pitch) {
    // The farthest place is the nearest one times 6, with 2 degrees more pitch: {0, 0.35, -7.2} at
    // 2.5 degrees becomes {0, 2.1, -43.2} at 4.5.
    constexpr float kLargestOverSmallest = 6;
    return {.PresetName = std::move(name),
            .CheckObstacles = true,
            .MinCameraLocalPosition = rig.AddChild("Nearest", place, Euler(pitch, 0, 0)),
            .MaxCameraLocalPosition = rig.AddChild("Farthest", place * kLargestOverSmallest, Euler(pitch + 2, 0, 0)),
            .EnableGForceOffset = true,
            .AccelerationGForceMultiplier = 14,
            .BrakeGForceMultiplier = 6,
            .GForceLerp = 0.03f,
            .EnableRotation = true,
            .MinVerticalAngle = -6,
            .SetRotationSpeed = 7,
            .ShakeCameraRadius = Vec2{0.025f},
            .ShakeSpeed = 0.4f,
            .MinSpeedForStartShake = 28};
}

// Unlike ChaseView, it makes no marker objects and gives no positions for the camera.
CameraPreset CockpitView() {
    return {.PresetName = "Cockpit",
            .IsFirstPerson = true,
            .LookingBackLimitAngle = 140,
            .EnableRotation = true,
            .MinVerticalAngle = -25,
            .SetRotationSpeed = 18,
            .AdditionalRotationMultiplier = 0.35f,
            .EnableShake = false};
}

Ref<CameraController> AddCamera(Object& rig, Ref<CarControllerInput> input) {
    Object& root = *rig.AddChild("Camera rig");
    const Ref<CameraController> camera = root.Add<CameraController>();
    camera->sceneManager = input->sceneManager;
    camera->UserControl = input;
    // Pitch hangs below Yaw and the mount below Pitch, so the view tilts about an axis that the
    // yaw has already turned. Swapping the two would make the horizon lean.
    camera->HorizontalRotation = root.AddChild("Yaw");
    camera->VerticalRotation = camera->HorizontalRotation->AddChild("Pitch");
    camera->CameraParentTransform = camera->VerticalRotation->AddChild("Mount");
    camera->cam_Y_eksen = 0.4f;
    camera->CameraPresets = {ChaseView(root, "Chase", {0, 0.35f, -7.2f}, 2.5f),
                             ChaseView(root, "Far chase", {0, 2, -10}, 10), CockpitView()};
    return camera;
}

Ref<CarControllerInput> BuildRig(Object& root) {
    const Ref<PlayerController> rig = root.Add<PlayerController>();
    const Ref<CarControllerInput> input = root.AddChild("Input")->Add<CarControllerInput>();
    // Has to come before AddCamera, which copies the scene manager from the input.
    input->sceneManager = Solvar_SceneManager::Instance();
    input->Owner().Add<ExtraControls>()->UserInput = input;
    rig->InitializeObjects = {input, AddCamera(root, input), AddKitDashboard(root)};
    return input;
}

void BuildCamera(Object& root) {
    root.Add<Camera>()->nearClip = 0.1f;
    root.Add<AudioListener>();
}

}  // namespace

void RegisterPlayerRigs() {
    Library& library = The<Library>();
    const ResourcesSettings& addresses = B::ResourcesSettings();
    library.AddTemplate(addresses.PlayerControllerPrefab, {BuildRig});
    // BuildRig is evaluated first, as an argument, so the rig is complete when the canvas is hung
    // below its root.
    library.AddTemplate(addresses.PlayerControllerPrefab_ForMobile,
                        {[](Object& root) { AddKitTouchControls(root, BuildRig(root)); }});
    library.AddTemplate(addresses.VekrinMainCamera, {BuildCamera});
}

}  // namespace content
