#pragma once

#include "platform/prelude.h"

namespace Torvik {
class CarStateUI;
}

namespace content {

/// The kit car's dashboard, on a canvas of its own below the player rig.
Ref<Torvik::CarStateUI> AddKitDashboard(Object& rig);

}  // namespace content
