#pragma once

#include "content/vehicles/catalogue.h"
#include "platform/ui/image.h"

namespace content {

/// A model's picture from the side, twice as wide as it is high.
const Sprite& VehicleIcon(int id);
/// How many metres that picture spans, for a vehicle of that size.
float IconSpan(Vec3 size);
/// The name as the player reads it.
std::string DisplayName(const VehicleSpec& spec);

}  // namespace content
