#pragma once

#include "platform/scene/engine.h"

namespace platform {

/// The car-controller kit's game-wide switches.
struct Solvar_Settings : Service {
    bool mobileControllerEnabled = IsMobilePlatform();
};

}  // namespace platform
