#pragma once

// What a scene needs for the vehicles that the car-controller kit's camera follows.

#include "content/screens/view.h"

namespace platform {
class Solvar_Camera;
class Solvar_MobileButtons;
}  // namespace platform

namespace content {

/// A new root object with the driving camera and its ear.
Ref<Solvar_Camera> AddDrivingCamera();

struct DrivePanel {
    Ref<Object> root;  ///< while it is shown, the keys and the gamepad drive the player's car too
    Ref<Solvar_MobileButtons> buttons;
};

/// The control panel of a car of kind `Vehicle` or `hexel_car`, covering `parent`. Its widgets show only on a touch
/// screen, and the gradual throttle and the gear lever start hidden.
DrivePanel AddDrivePanel(View<> parent, std::string_view name);

/// The car-controller kit's information label, near the top of `parent`.
void AddInfoLabel(View<> parent);

}  // namespace content
