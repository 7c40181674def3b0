#pragma once

#include "content/maps/facades.h"
#include "content/maps/site.h"

namespace content {

inline constexpr float kLotDepth = 15;  ///< of a building on a street, metres, unless its district says otherwise

/// One building of a street.
/// What a building's ground floor holds where it faces the street.
enum class GroundFloor {
    Shops,
    Homes,  ///< front doors, flower boxes and balconies
    Plain,  ///< its walls come down to the ground, as on sheds and offices
};

struct Building {
    Path footprint;       ///< convex, level and clockwise
    int streetWalls = 1;  ///< how many of its walls, from the first, have shops or front doors, and balconies
    int storeys = 3;      ///< above the ground floor
    const Facade& facade;
    float plinth = 0;                         ///< how far the ground falls below the floor, metres
    std::optional<Color> tiles;               ///< of a pitched roof; otherwise it is flat
    GroundFloor ground = GroundFloor::Shops;  ///< along the street
};

void Raise(Site& site, const Building& building, const Shopfronts& shopfronts);

}  // namespace content
