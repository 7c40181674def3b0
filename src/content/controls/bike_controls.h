#pragma once

#include "content/controls/drive_controls.h"

namespace content {

/// The motorbike's control panel: a car's, with buttons to change gear, lie down and open the courier box.
DrivePanel AddBikePanel(View<> parent, std::string_view name);

}  // namespace content
