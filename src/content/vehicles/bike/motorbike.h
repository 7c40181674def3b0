#pragma once

#include "content/figures/figure.h"
#include "content/vehicles/catalogue.h"

namespace content {

/// The helmeted figure in the saddle, whom AssembleMotorbike gives a hold on the bike.
Figure AddRider(const Body& body);
/// Makes a bike's body the motorbike. Its root already carries Car_Player and the part slots.
void AssembleMotorbike(const VehicleSpec& spec, const Body& body);

// The parts of AssembleMotorbike that are about its people.
void HoldRider(const Body& body, Object& rider);
Figure AddLyingRider(const Body& body);

}  // namespace content
