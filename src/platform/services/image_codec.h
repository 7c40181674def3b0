#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace platform {

inline constexpr int kLargestImageSide = 8192;  ///< pixels

/// Cameras and encoders write a JPEG in one scan, or a progressive one in about ten; each scan is another pass over
/// the whole picture, so a file of hundreds costs seconds.
inline constexpr int kMostJpegScans = 64;

/// Decodes the bytes of a PNG or JPEG file, which may be hostile. None when they are neither, are damaged, declare
/// a side longer than `maxSide` (checked before any memory is taken for the pixels), or hold more than
/// `kMostJpegScans` scans (checked as they are read).
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide = kLargestImageSide);

// The bytes of an image file. Both throw std::runtime_error on a picture that cannot be encoded, such as an empty one.
std::string EncodePng(const Bitmap& bitmap);
/// `quality` is 1..100. Alpha is dropped.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

}  // namespace platform
