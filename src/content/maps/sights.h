#pragma once

#include "content/maps/site.h"

namespace content {

/// What lights up, moves or is fetched while a world runs, from its `sights`: the start lights over the race
/// start, and the roadworks, billboards, park railways and herds that it lists.
void AddSights(Object& root, const Site& site);

/// Lights over the race start, across the whole road, that face the grid.
void AddStartLights(Object& root, const MapPlan& plan);
/// A little engine that runs to and fro on a straight track from `from` to `to`, pulling its `carriages` (2) one way
/// and pushing them back.
void AddParkRailway(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue);
/// Cows that stand, look about, lie down, sleep, get up and graze, each in its own time: `count` of them (5)
/// within `spread` metres (8) of `at`, on the ground there.
void AddHerd(Object& root, const Site& site, const DataNode& entry);

}  // namespace content
