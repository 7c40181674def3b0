#pragma once

#include "content/figures/figure.h"

namespace content {

/// The on-foot character of a vehicle, hidden until its driver gets out. Below it, hidden too, are a "Stool" and a
/// "Tea glass".
Figure AddWalker(Object& vehicle);

}  // namespace content
