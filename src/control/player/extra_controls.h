#pragma once

#include "platform/prelude.h"

namespace Torvik {

class CarControllerInput;

/// The player's controls that no action covers. It tells the camera when the player is looking around: by a drag of
/// the mouse or a finger that began off the interface, or by the right stick. And it gives the keyboard and the gamepad
/// the starter (I, Start) and the horn (H, Select), which the touch screen has buttons for.
class ExtraControls : public Component {
public:
    Ref<CarControllerInput> UserInput;

private:
    void Update() override;
    void OnDisable() override { HoldHorn(false); }
    bool LooksAround();
    void HoldHorn(bool held);

    bool mouseDrags = false;
    bool hornHeld = false;
    bool starterHeld = false;
};

}  // namespace Torvik
