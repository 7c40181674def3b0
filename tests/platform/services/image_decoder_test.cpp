/*
 * Queues pictures on a decoder and checks that the caller is not held up, that results come in
 * order and that unwanted work is dropped. Each request yields a shared handle, which is polled
 * with Done and then emptied with Take.
 */
#include "platform/services/image_decoder.h"

#include <chrono>
#include <thread>

#include "support/engine_test.h"
#include "support/progressive_jpeg.h"

namespace {

bool AwaitDone(const PendingImage& pending) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pending.Done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asks once more, so a picture finished right at the deadline still counts.
    return pending.Done();
}

TEST(ImageDecoder, DecodesOnAWorkerInTheOrderAskedWhileTheCallerGoesOn) {
    ImageDecoder decoder;
    const std::string large = EncodeJpeg(Bitmap(2048, 2048, Color{1, 0, 0, 1}));
    std::vector<std::shared_ptr<PendingImage>> pending;
    for (int each = 0; each < 8; ++each) pending.push_back(decoder.Decode(large));
    pending.push_back(decoder.Decode(ProgressiveJpeg(64, 64, kMostJpegScans + 1)));
    // The limit of 3 is below the width of 4, so this one fails, while the same picture without a
    // limit succeeds.
    pending.push_back(decoder.Decode(EncodePng(Bitmap(4, 2, Color{0, 0, 1, 1})), 3));
    pending.push_back(decoder.Decode(EncodePng(Bitmap(4, 2, Color{0, 0, 1, 1}))));
    EXPECT_FALSE(pending[7]->Done()) << "the caller waited for the pictures";

    // Pictures finish in the order asked, so once the last is done the others need no wait of
    // their own.
    ASSERT_TRUE(AwaitDone(*pending.back()));
    for (int each = 0; each < 8; ++each) {
        ASSERT_TRUE(pending[each]->Done());
        EXPECT_EQ(pending[each]->Take().value().width, 2048);
    }
    EXPECT_FALSE(pending[8]->Take());
    EXPECT_FALSE(pending[9]->Take());
    EXPECT_EQ(pending[10]->Take().value().At(3, 1).b, 1);
}

TEST(ImageDecoder, GivesUpThePicturesThatNobodyAwaitsAndThoseQueuedWhenItEnds) {
    const std::string large = EncodeJpeg(Bitmap(2048, 2048, Color{1, 0, 0, 1}));
    const auto began = std::chrono::steady_clock::now();
    {
        ImageDecoder decoder;
        // Discarding the handle at once leaves nobody to take the result, so the decoder may skip
        // the picture.
        for (int each = 0; each < 200; ++each) (void)decoder.Decode(large);
        std::shared_ptr<PendingImage> kept = decoder.Decode(large);
    }
    // Read after the scope has closed, so the time includes the decoder's destructor.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
}

}  // namespace
