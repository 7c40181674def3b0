#pragma once

#include "content/maps/map_plan.h"

namespace content {

/// What lights up, moves or is fetched while a world runs, from its `sights`: the start lights over the race
/// start, and the roadworks, billboards, park railways and herds that it lists.
void AddSights(Object& root, const MapPlan& plan);

}  // namespace content
