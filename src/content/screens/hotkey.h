#pragma once

#include <optional>

#include "content/screens/view.h"
#include "platform/input/controls.h"
#include "platform/ui/button.h"

namespace content {

/// Lets a key or a gamepad button press a button, while that is on show and usable.
View<Button> WithHotkey(View<Button> button, Key key, std::optional<PadControl> pad = {});

}  // namespace content
