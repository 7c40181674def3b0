#pragma once

#include "content/maps/maps.h"
#include "content/maps/streets.h"
#include "control/ai/ai_path.h"

namespace content {

/// A world's description, checked, with all that follows from it short of geometry.
struct MapPlan {
    /// Throws DataError, naming the file and the entry.
    explicit MapPlan(DataNode description);

    DataNode file;
    Streets streets;
    MapInfo info;

    /// The entry of `grounds` that gives a block to something other than buildings, if there is one.
    std::optional<DataNode> GroundsOf(const Block& block) const;
    /// The entry of `districts` nearest to a point, whose storeys and looks its buildings take.
    DataNode DistrictAt(Vec3 point) const;
    /// An [x, z] entry, at the height of the pavement nearest to it.
    Vec3 OnPavement(const DataNode& entry) const;
};

/// An AI route along the kerbside lane of those ways in turn, slowing into each turn between them. A loop also turns
/// from the last way into the first; an open route ends where the last way meets its junction.
Ref<Torvik::AIPath> AddLane(Object& parent, const Streets& streets, const std::vector<int>& legs, bool looped);

/// The plan of a world of data/maps, read on first use.
const MapPlan& PlanNamed(std::string_view name);

}  // namespace content
