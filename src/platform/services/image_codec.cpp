/*
 * Turns PNG and JPEG files into RGBA bitmaps and back. Both decoders read the header, check the
 * sides and only then take memory for the pixels. PNG uses libpng's simplified calls, which report
 * failure by their result; libjpeg reports it by a jump, so its calls are grouped into steps that
 * Try runs. JPEG encoding goes through TurboJPEG instead.
 */
#include "platform/services/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <turbojpeg.h>

namespace platform {
namespace {

using JpegCoder = std::unique_ptr<void, decltype(&tjDestroy)>;

// libpng refuses an image whose version is not set. The destructor frees the reading state when
// decoding stops between the header and the pixels.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }
};

// Taken as 64 bits, so that an unsigned side such as 4294967295 stays large and is refused, rather
// than turning negative.
bool Fits(std::int64_t width, std::int64_t height, int maxSide) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!Fits(image.width, image.height, maxSide)) return std::nullopt;
    // libpng converts whatever the file holds to four bytes a pixel, which is the layout that the
    // bitmap's rows need.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

/// libjpeg's state for one file. It reports a failure by jumping back to the step that was running.
struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
};

// libjpeg requires that its error handler never returns. `client_data` leads back to the reader
// whose step is running.
[[noreturn]] void GiveUp(j_common_ptr info) { std::longjmp(static_cast<JpegReader*>(info->client_data)->failed, 1); }

/// A damaged file is refused at its first flaw, rather than decoded on with made-up data.
void RefuseWarnings(j_common_ptr info, int level) {
    // Level -1 marks a warning of damaged data; 0 and above are mere trace messages.
    if (level < 0) GiveUp(info);
}

/// Called as the input is read: each scan is another pass over every block of the picture.
void LimitScans(j_common_ptr info) {
    // With a limit of 64, scan 64 still passes and scan 65 ends the decoding.
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostJpegScans) GiveUp(info);
}

/// Runs a few calls into libjpeg; false when it gave up on the file. A failure jumps straight back here, so nothing
/// in `step` may need a destructor.
template <class Step>
bool Try(JpegReader& reader, const Step& step) {
    // `setjmp` gives 0 when first called, and 1 when GiveUp jumps back to it.
    if (setjmp(reader.failed)) return false;
    step();
    return true;
}

void ReadHeader(JpegReader& reader, std::string_view bytes) {
    // libjpeg keeps this pointer without copying, so `bytes` must last until the pixels have been
    // read.
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    // Set after the header, because reading that puts in the default colour space.
    reader.info.out_color_space = JCS_EXT_RGBA;
}

void ReadPixels(JpegReader& reader, std::uint8_t* pixels) {
    jpeg_start_decompress(&reader.info);
    const std::size_t stride = std::size_t{reader.info.output_width} * 4;
    while (reader.info.output_scanline < reader.info.output_height) {
        // Rows go straight into the bitmap: at a width of 100 the stride is 400, and row 3 begins
        // at byte 1200.
        JSAMPROW row = pixels + stride * reader.info.output_scanline;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    // Reads on to the end of the image, so a flaw after the last row is refused too.
    jpeg_finish_decompress(&reader.info);
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide) {
    JpegReader reader;
    // The handlers must be in place before the decompressor is created, since that call can
    // already fail.
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = GiveUp;
    reader.errors.emit_message = RefuseWarnings;
    reader.info.client_data = &reader;
    if (!Try(reader, [&] { jpeg_create_decompress(&reader.info); })) return std::nullopt;
    // Creating the decompressor clears the struct except for `err` and `client_data`, so the
    // monitor can only be attached now.
    reader.progress.progress_monitor = LimitScans;
    reader.info.progress = &reader.progress;
    std::optional<Bitmap> picture;
    if (Try(reader, [&] { ReadHeader(reader, bytes); }) &&
        Fits(reader.info.image_width, reader.info.image_height, maxSide)) {
        // Made between the steps, not inside one, because a jump would skip the destructors of
        // what a step had built.
        picture.emplace(static_cast<int>(reader.info.image_width), static_cast<int>(reader.info.image_height));
        if (!Try(reader, [&] { ReadPixels(reader, picture->pixels.data()); })) picture.reset();
    }
    // Reached whether the steps succeeded or gave up, so libjpeg's memory is released either way.
    jpeg_destroy_decompress(&reader.info);
    return picture;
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
    // An upper bound for the buffer; writing then puts the true length into `size`.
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
    // Checked before the buffer is made: for a side below 1 `tjBufSize` returns -1, which as a
    // size is enormous.
    if (bitmap.pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded");
    std::string bytes(size, '\0');
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // TJFLAG_NOREALLOC keeps TurboJPEG writing into the string's own memory, which the bound from
    // `tjBufSize` makes large enough.
    if (tjCompress2(coder.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &data, &size,
                    TJSAMP_420, quality, TJFLAG_NOREALLOC) != 0)
        throw std::runtime_error(tjGetErrorStr2(coder.get()));
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
