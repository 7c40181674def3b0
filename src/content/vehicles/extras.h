#pragma once

#include "content/vehicles/catalogue.h"

namespace content {

/// What the player does with a vehicle apart from driving it: doors that open, emojis, the cabin's screen and
/// ornament, a taxi's sign and a delivery vehicle's cargoes. The vehicle has its `Car_Player` and its chassis.
void AddExtras(const VehicleSpec& spec, const Body& body);

}  // namespace content
