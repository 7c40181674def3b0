#pragma once

#include "content/maps/map_plan.h"

namespace content {

/// What of a world moves and is built afresh with each scene: the `rides` of its description, decks that carry cars,
/// and the `trailers` that stand about for a car to hitch.
void AddRides(Object& root, const MapPlan& plan);

}  // namespace content
