/*
 * Stores and reads pixels as four consecutive bytes in red, green, blue, alpha order, converting
 * from and to float colours.
 */
#include "platform/core/bitmap.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

std::array<std::uint8_t, 4> Bytes(Color color) {
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t{4} * width * height) {
    const auto bytes = Bytes(fill);
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::memcpy(&pixels[at], bytes.data(), 4);
}

Color Bitmap::At(int x, int y) const {
    // The multiplication starts in size_t so that large pictures do not overflow int. At width 10,
    // pixel (3, 2) begins at byte 92. Coordinates must lie inside the picture.
    const std::uint8_t* pixel = &pixels[(std::size_t{1} * y * width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
    std::memcpy(&pixels[(std::size_t{1} * y * width + x) * 4], Bytes(color).data(), 4);
}

}  // namespace platform
