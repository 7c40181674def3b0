#pragma once

#include <string>
#include <vector>

#include "garage/parts/item_type.h"

namespace content {

struct PartOffer {
    std::string name;
    int price = 0;
};

/// What the shop sells of one kind of part. It is the same for every vehicle.
struct PartRange {
    std::string title;
    std::vector<PartOffer> variants;  ///< by id; the first is the stock piece, or nothing, and is free

    /// Whence the camera looks: degrees to the right of the nose and above the level, and metres on a small car.
    float bearing = 0, elevation = 0, distance = 0;
    bool inside = false;
    float rise = 0;  ///< how far above the part's foot it aims
};

/// From data/parts.toml. Throws DataError when that is faulty.
const PartRange& RangeOf(ItemType type);

}  // namespace content
