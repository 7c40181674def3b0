#pragma once

#include "platform/scene/component.h"

namespace platform {

/// The car-controller kit's vehicle. Every vehicle's root carries one, whichever kit drives it.
class Solvar_CarControllerV3 : public Component {};

}  // namespace platform
