#pragma once

#include "content/figures/figure.h"
#include "content/vehicles/body.h"

namespace content {

/// A person in the driver's seat, whose hands follow the wheel. Their animator takes "Ayak" (the foot: above 0 on the
/// accelerator, below on the brake), and the flags that send the right hand to the horn, the stalks and the radio.
Figure AddSeatedDriver(const BodyCabin& cabin);

}  // namespace content
