#include "platform/services/image_codec.h"

#include <memory>
#include <stdexcept>

#include <png.h>
#include <turbojpeg.h>

namespace platform {
namespace {

using JpegCoder = std::unique_ptr<void, decltype(&tjDestroy)>;

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }
};

bool Fits(std::int64_t width, std::int64_t height, int maxSide) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!Fits(image.width, image.height, maxSide)) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide) {
    const JpegCoder coder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, space = 0;
    if (tjDecompressHeader3(coder.get(), data, bytes.size(), &width, &height, &sampling, &space) != 0 ||
        !Fits(width, height, maxSide))
        return std::nullopt;
    Bitmap bitmap(width, height);
    // A progressive file with thousands of scans would take minutes.
    if (tjDecompress2(coder.get(), data, bytes.size(), bitmap.pixels.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_LIMITSCANS) != 0)
        return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, maxSide);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, maxSide);
    return std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    const JpegCoder coder(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(bitmap.width, bitmap.height, TJSAMP_420);
    if (bitmap.pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded");
    std::string bytes(size, '\0');
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    if (tjCompress2(coder.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &data, &size,
                    TJSAMP_420, quality, TJFLAG_NOREALLOC) != 0)
        throw std::runtime_error(tjGetErrorStr2(coder.get()));
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
