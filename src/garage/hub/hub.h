#pragma once

#include "paint/paint_widgets.h"

namespace platform {
class Solvar_ShowroomCamera;
}
class VehicleSelect;

/// The garage's hub: it writes a new player's defaults, and serves the buttons of the garage's screens.
class Main : public Component, public PaintWidgets {
public:
    static inline Ref<Main> MainInstance;

    Ref<VehicleSelect> vehicleSelect;
    Ref<Solvar_ShowroomCamera> orbit;

    void ToggleAutoRotation(bool state);
    void Exit() { Engine::Current().RequestQuit(); }

    // Paint and skin. These act on the car on show.
    std::string skinAddress;            ///< of the folder that skins come from; empty switches downloads off
    Ref<InputField> textureInputField;  ///< the name of the skin to download
    /// Downloads the named skin.
    void textureUygula();
    /// Deletes the skin.
    void textureSil();
    /// Saves the body's paint and the interior light.
    void SaveColor();
    /// Saves the rims' paint.
    void SaveJant();
    /// Saves the window tint.
    void SaveCam();

private:
    void Awake() override;
    void Start() override;
};
