/*
 * Scales the camera's field of view with the distance between two fingers, and sets fixed values
 * when the camera's mode changes. OnPointerDown arms the pinch, Update carries it on while exactly
 * two fingers touch, and OnPointerUp ends it.
 */
#include "world/hud/camera_zoom.h"

#include "online/sync/vehicle_network.h"
#include "platform/input/input.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

void CameraZoomScene::Start() {
    // Looks first after 4 seconds and then every 2, filling in the main camera whenever
    // targetCamera is empty.
    InvokeRepeating([this] { UpdateCam(); }, 4, 2);
}

void CameraZoomScene::UpdateCam() {
    if (!targetCamera) targetCamera = Camera::Main();
}

void CameraZoomScene::OnPointerDown(const PointerEvent&) {
    const std::vector<Touch>& touches = The<Input>().Touches();
    const auto inside = [&](const Touch& touch) { return zoomPanel->ContainsScreenPoint(touch.position); };
    // The first finger alone does nothing; the pinch is armed by the press that makes two, both
    // inside the panel.
    if (touches.size() != 2 || !std::ranges::all_of(touches, inside)) return;
    LogInfo("2 parmak panele basıyor");
    isPointerDown = true;
}

void CameraZoomScene::Update() {
    if (isPointerDown && targetCamera && The<Input>().Touches().size() == 2) Pinch();
    const bool unmarked = !solvar_Camera->vehicle && !solvar_Camera->hexelCar;
    // SetFieldOfView raises the flag, so this does not undo a later pinch; a call of
    // KameraYakinlas raises it too.
    if (solvar_Camera->cameraMode == CameraMode::FPS && unmarked && !isFPSModeInitialized) SetFieldOfView(90);
}

void CameraZoomScene::Pinch() {
    const Touch &first = The<Input>().Touches()[0], &second = The<Input>().Touches()[1];
    const float apart = Length(first.position - second.position);
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        initialFingerDistance = apart;
        initialCameraFieldOfView = targetCamera->fieldOfView;
    } else if (apart > 0) {
        // Measured from the start of the pinch, so frames do not compound: fingers going from 200
        // to 400 apart at 60 degrees give 200 / 400 * 60 = 30, a closer view.
        targetCamera->fieldOfView = Clamp(initialFingerDistance / apart * initialCameraFieldOfView, 15, 110);
    }
}

void CameraZoomScene::SetFieldOfView(float degrees) {
    if (targetCamera) targetCamera->fieldOfView = degrees;
    isFPSModeInitialized = true;
}

void CameraZoomScene::KameraYakinlas() {
    const CameraMode mode = solvar_Camera->cameraMode;
    // The mode read here is the one being left: TPS and FPS lead to an inside view at 80 degrees,
    // any other back to 45.
    const bool inside = mode == CameraMode::TPS || mode == CameraMode::FPS;
    Log(LogLevel::Info, mode == CameraMode::TPS ? "fps" : inside ? "wheel" : "tps");
    SetFieldOfView(inside ? 80 : 45);
    if (const auto network = sceneManager->OnPlayerVehicle<Solvar_NimbraNetwork>()) network->UpdateInside(inside);
}
