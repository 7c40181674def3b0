/*
 * Encodes small pictures as PNG and JPEG and decodes them again, checking orientation, colour,
 * size limits and damaged input. Progressive JPEGs with a chosen number of scans probe the
 * decoder's limit on scans.
 */
#include "platform/services/image_codec.h"

#include "support/engine_test.h"
#include "support/progressive_jpeg.h"

namespace {

Bitmap RedAboveBlue() {
    // Row 0 is the top. The half-transparent blue shows whether a format keeps alpha: PNG returns
    // it exactly, while JPEG has none and comes back opaque.
    Bitmap bitmap(48, 32, Color::Hex(0x0000FF, 0.5f));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 48; ++x) bitmap.Set(x, y, Color::Hex(0xFF0000));
    return bitmap;
}

TEST(ImageCodec, APictureComesBackTheRightWayUp) {
    const Bitmap picture = RedAboveBlue();
    EXPECT_EQ(DecodeImage(EncodePng(picture)).value().pixels, picture.pixels);

    const Bitmap lossy = DecodeImage(EncodeJpeg(picture)).value();
    ASSERT_EQ(std::pair(lossy.width, lossy.height), std::pair(48, 32));
    EXPECT_GT(lossy.At(40, 2).r, 0.9f);
    EXPECT_GT(lossy.At(40, 29).b, 0.9f);
    EXPECT_EQ(lossy.At(40, 29).a, 1);
}

TEST(ImageCodec, RefusesWhatIsTooLargeCutShortOrNoImage) {
    for (const std::string& file : {EncodePng(RedAboveBlue()), EncodeJpeg(RedAboveBlue())}) {
        // The limit is inclusive and applies to the longer side, here the width of 48.
        EXPECT_TRUE(DecodeImage(file, 48));
        EXPECT_FALSE(DecodeImage(file, 47));
        // Tries each cut that loses at least 25 bytes. Shorter cuts are left out, since a file's
        // last bytes need not hold pixels: a PNG ends in a 12-byte closing chunk.
        for (std::size_t length = 0; length + 24 < file.size(); ++length)
            EXPECT_FALSE(DecodeImage(file.substr(0, length))) << length;
    }
    EXPECT_FALSE(DecodeImage("<html>Not found</html>"));
}

TEST(ImageCodec, AProgressiveJpegDecodesInAsManyScansAsEncodersWriteAndNoMore) {
    struct Case {
        int scans;
        bool decodes;
    };
    for (auto [scans, decodes] :
         {Case{1, true}, {10, true}, {kMostJpegScans, true}, {kMostJpegScans + 1, false}, {490, false}}) {
        SCOPED_TRACE(scans);
        const std::optional<Bitmap> picture = DecodeImage(ProgressiveJpeg(64, 32, scans));
        ASSERT_EQ(picture.has_value(), decodes);
        if (!picture) continue;
        EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(64, 32));
        EXPECT_NEAR(picture->At(63, 31).g, 0.5f, 0.01f);
    }
}

}  // namespace
