#pragma once

#include "platform/input/controls.h"

namespace platform {

// The game's names for SDL's numbers; none for a control that the game does not know.
std::optional<Key> KeyOfScancode(int scancode);
std::optional<PadControl> ControlOfPadButton(int button);
std::optional<MouseButton> ButtonOfMouse(int button);

}  // namespace platform
