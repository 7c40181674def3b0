#pragma once

#include "content/maps/facades.h"
#include "content/maps/site.h"

namespace content {

inline constexpr float kLotDepth = 15;  ///< of a building on a street, metres

/// One building of a street.
struct Building {
    Path footprint;       ///< convex, level and clockwise
    int streetWalls = 1;  ///< how many of its walls, from the first, have shops or front doors, and balconies
    int storeys = 3;      ///< above the ground floor
    const Facade& facade;
    float plinth = 0;            ///< how far the ground falls below the floor, metres
    std::optional<Color> tiles;  ///< of a pitched roof; otherwise it is flat
    bool shops = true;           ///< on the ground floor; otherwise it is lived in, with front doors
};

void Raise(Site& site, const Building& building, const Shopfronts& shopfronts);

}  // namespace content
