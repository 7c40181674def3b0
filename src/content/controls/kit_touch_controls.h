#pragma once

#include "platform/prelude.h"

namespace Torvik {
class CarControllerInput;
}

namespace content {

/// The kit car's three touch schemes and its command buttons, on a canvas below the player rig.
void AddKitTouchControls(Object& rig, Ref<Torvik::CarControllerInput> input);

}  // namespace content
