#pragma once

#include <optional>

#include "platform/core/data_file.h"
#include "platform/core/rect.h"
#include "platform/prelude.h"
#include "platform/render/material.h"

namespace content {

inline constexpr float kBayWidth = 3.2f, kStoreyHeight = 3.2f, kShopWidth = 8, kShopHeight = 4.2f;

/// The look of a building's upper floors: an entry of `looks` in data/maps/buildings.toml.
struct Facade {
    explicit Facade(const DataNode& look);

    Color wall, trim, accent;
    std::optional<Color> roof;  ///< of a flat roof, where it is not felt
    bool balconies;
    MaterialPtr material;  ///< its texture is two bays wide and two storeys high
};

/// Every shop of data/maps/buildings.toml, painted on one texture.
struct Shopfronts {
    explicit Shopfronts(const DataNode& list);

    struct Shop {
        Rect picture;  ///< in texture coordinates
        Color color;
        bool awning;
    };
    std::vector<Shop> shops;
    MaterialPtr material;
};

}  // namespace content
