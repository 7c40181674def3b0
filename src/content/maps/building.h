#pragma once

#include "content/maps/facades.h"
#include "content/maps/site.h"

namespace content {

/// One building of a street.
struct Building {
    Path footprint;       ///< convex, level and clockwise
    int streetWalls = 1;  ///< how many of its walls, from the first, have shops and balconies
    int storeys = 3;      ///< above the shops
    const Facade& facade;
    float plinth = 0;            ///< how far the ground falls below the floor, metres
    std::optional<Color> tiles;  ///< of a pitched roof; otherwise it is flat
    bool shops = true;           ///< along the street; otherwise its walls come down to the ground
};

void Raise(Site& site, const Building& building, const Shopfronts& shopfronts);

}  // namespace content
