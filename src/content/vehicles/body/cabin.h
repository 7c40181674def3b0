#pragma once

#include "content/vehicles/body/model.h"

namespace content {

inline constexpr float kNeedleSweep = 250;  ///< degrees

/// The dash with its dials, needles and screen, and the console. It draws into "Cabin".
void AddDashboard(Assembly& car);

}  // namespace content
