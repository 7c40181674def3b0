#pragma once

#include "content/maps/map_plan.h"

namespace content {

/// Cows that stand, look about, lie down, sleep, get up and graze, each in its own time: `count` of them (5)
/// within `spread` metres (8) of `at`.
void AddHerd(Object& root, const MapPlan& plan, const DataNode& entry);

}  // namespace content
