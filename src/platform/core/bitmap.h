#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"

namespace platform {

/// A picture in memory: four bytes a pixel (sRGB, straight alpha), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

}  // namespace platform
