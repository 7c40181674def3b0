#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Camera;
class Solvar_Camera;
class Solvar_SceneManager;
class UiRect;
}  // namespace platform

/// Zooms the driving camera by a pinch, and gives each of its modes its field of view.
class CameraZoomScene : public Component, public PressHandler {
public:
    Ref<Camera> targetCamera;  ///< the main one, after a while, unless set
    Ref<UiRect> zoomPanel;
    Ref<Solvar_Camera> solvar_Camera;
    Ref<Solvar_SceneManager> sceneManager;

    /// "Bring the camera closer": to be called just before the camera changes its mode.
    void KameraYakinlas();

private:
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }
    void UpdateCam();
    void Pinch();
    void SetFieldOfView(float degrees);

    bool isPointerDown = false;
    float initialFingerDistance = 0, initialCameraFieldOfView = 0;
    bool isFPSModeInitialized = false;
};
