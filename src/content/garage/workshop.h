#pragma once

#include "platform/prelude.h"

namespace content {

inline constexpr float kWorkshopReach = 13;  ///< metres from the turntable, at the origin, to each wall

/// The room in which the cars are shown, with its light and its solid floor.
void BuildWorkshop(Object& root);

}  // namespace content
