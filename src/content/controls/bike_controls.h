#pragma once

#include "content/controls/drive_controls.h"

class BikeCamera;

namespace content {

/// The motorbike's control panel: a car's, with buttons to change gear, lie down and open the courier box. The last
/// two go through `display`.
DrivePanel AddBikePanel(View<> parent, std::string_view name, Ref<BikeCamera> display);

}  // namespace content
