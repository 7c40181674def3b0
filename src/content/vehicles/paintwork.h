#pragma once

#include "content/vehicles/catalogue.h"

namespace content {

/// Gives a vehicle its paint appliers, its plates and window texts, its LED strips and its neon. The strips and the
/// neon are entered in the body as rigid.
void AddPaintwork(const VehicleSpec& spec, Body& body);

}  // namespace content
