#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace platform {

inline constexpr int kLargestImageSide = 8192;  ///< pixels

/// Decodes the bytes of a PNG or JPEG file, which may be hostile. None when they are neither, are damaged, or
/// declare a side longer than `maxSide`; that is checked before any memory is taken for the pixels.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide = kLargestImageSide);

// The bytes of an image file. Both throw std::runtime_error on a picture that cannot be encoded, such as an empty one.
std::string EncodePng(const Bitmap& bitmap);
/// `quality` is 1..100. Alpha is dropped.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

}  // namespace platform
