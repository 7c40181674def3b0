/*
 * Decodes a video file on demand, through FFmpeg libraries that are loaded at run time. The
 * constructor opens the container and one track each for picture and sound. After that PictureAt
 * drives everything: it reads packets, Decode hands each to the decoder of its track, and the
 * finished frames are scaled into a queue of pictures or resampled into a buffer of samples. Sound
 * therefore only arrives while pictures are being asked for, and the caller has to collect it with
 * TakeSound.
 */
#include "platform/services/video_decoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/audio/audio_clip.h"

namespace platform {
namespace {

constexpr double kReadAhead = 0.4;  ///< seconds, so that the sound never runs dry
// Bounds the work of one PictureAt call; whatever is still lacking is read by the next calls.
constexpr int kPacketsPerCall = 24;
// Each queued picture is held uncompressed, so this bounds the memory when a file has very many
// frames a second.
constexpr std::size_t kMostPicturesAhead = 60;
constexpr std::int64_t kMostPixels = 4096 * 4096;

// The functions that are called, each with the library that has it.
// clang-format off
#define VIDEO_FUNCTIONS(EACH) \
    EACH(avutil, av_log_set_level) \
    EACH(avutil, av_dict_set) \
    EACH(avutil, av_dict_free) \
    EACH(avutil, av_frame_alloc) \
    EACH(avutil, av_frame_free) \
    EACH(avutil, av_channel_layout_default) \
    EACH(avcodec, avcodec_alloc_context3) \
    EACH(avcodec, avcodec_free_context) \
    EACH(avcodec, avcodec_parameters_to_context) \
    EACH(avcodec, avcodec_open2) \
    EACH(avcodec, av_packet_alloc) \
    EACH(avcodec, av_packet_free) \
    EACH(avcodec, avcodec_send_packet) \
    EACH(avcodec, avcodec_receive_frame) \
    EACH(avformat, avformat_open_input) \
    EACH(avformat, avformat_close_input) \
    EACH(avformat, avformat_find_stream_info) \
    EACH(avformat, av_find_best_stream) \
    EACH(avformat, av_read_frame) \
    EACH(swscale, sws_getCachedContext) \
    EACH(swscale, sws_scale) \
    EACH(swscale, sws_freeContext) \
    EACH(swresample, swr_alloc) \
    EACH(swresample, swr_convert_frame) \
    EACH(swresample, swr_free)
// clang-format on

/// The video libraries, opened when the first video plays. Few games show one, and the libraries with all that they
/// pull in would otherwise hold about 11 MB of memory from the start.
class Codecs {
public:
    Codecs() {
        // The names carry the major versions of the headers compiled against, because this code
        // reads and writes fields of the libraries' structs directly, and their layout may change
        // with a major version.
        const std::pair<void*&, std::string> libraries[] = {
            {avutil, "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR)},
            {avcodec, "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR)},
            {avformat, "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)},
            {swscale, "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR)},
            {swresample, "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR)}};
        // Leaving early keeps `complete` false, which Av() turns into an exception.
        for (const auto& [handle, name] : libraries)
            if (!(handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))) return;
#define FIND(library, function) function = reinterpret_cast<decltype(function)>(dlsym(library, #function));
        VIDEO_FUNCTIONS(FIND)
#undef FIND
#define FOUND(library, function) &&function
        complete = true VIDEO_FUNCTIONS(FOUND);
#undef FOUND
    }

// Each member has the name and the type of the real function, so calls through Av() are checked by
// the compiler. The leading :: is needed, since the member hides the function it is named after.
#define DECLARE(library, function) decltype(&::function) function = nullptr;
    VIDEO_FUNCTIONS(DECLARE)
#undef DECLARE
    bool complete = false;

private:
    void *avutil = nullptr, *avcodec = nullptr, *avformat = nullptr, *swscale = nullptr, *swresample = nullptr;
};

/// Throws std::runtime_error when the libraries cannot be opened.
const Codecs& Av() {
    // Built once, on first use. A failed load is remembered too: later calls throw again without
    // another try at opening the libraries.
    static const Codecs codecs;
    if (!codecs.complete) throw std::runtime_error("this machine lacks the libraries that play video");
    return codecs;
}

}  // namespace

// These library functions take the address of a pointer in order to null it. Here that is the
// parameter, a copy, which does no harm because the unique_ptr is letting go of it anyway. Only
// sws_freeContext takes the pointer itself.
void VideoDecoder::Free::operator()(AVFormatContext* context) const { Av().avformat_close_input(&context); }
void VideoDecoder::Free::operator()(AVCodecContext* context) const { Av().avcodec_free_context(&context); }
void VideoDecoder::Free::operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
void VideoDecoder::Free::operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
void VideoDecoder::Free::operator()(SwrContext* context) const { Av().swr_free(&context); }
void VideoDecoder::Free::operator()(SwsContext* context) const { Av().sws_freeContext(context); }

VideoDecoder::VideoDecoder(const std::string& path, int largestSide) : largestSide(largestSide) {
    Av().av_log_set_level(AV_LOG_QUIET);
    // Only true video containers: a playlist could point at other files, or at the network.
    AVDictionary* options = nullptr;
    Av().av_dict_set(&options, "format_whitelist", "mov,matroska,avi,ogg,mpegts,mpeg,flv", 0);
    AVFormatContext* opened = nullptr;
    // The "file:" prefix makes FFmpeg take the path as a local file, even if its name looks like
    // an address with a protocol of its own.
    const int result = Av().avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    // Opening leaves the entries it did not use in the dictionary, so it is freed on success and
    // failure alike.
    Av().av_dict_free(&options);
    format.reset(opened);
    // A failed open has left `opened` null, so the order of this test matters: the stream search
    // must not run then.
    if (result < 0 || Av().avformat_find_stream_info(opened, nullptr) < 0)
        throw std::runtime_error("it is not a video file");
    video = OpenTrack(AVMEDIA_TYPE_VIDEO);
    audio = OpenTrack(AVMEDIA_TYPE_AUDIO);
    if (!video.codec) throw std::runtime_error("it has no picture that can be decoded");
}

// Gives an empty Track when there is no such stream or its decoder does not open. The constructor
// accepts that for sound, but not for the picture.
VideoDecoder::Track VideoDecoder::OpenTrack(int mediaType) {
    const AVCodec* decoder = nullptr;
    const int stream = Av().av_find_best_stream(format.get(), static_cast<AVMediaType>(mediaType), -1, -1, &decoder, 0);
    if (stream < 0) return {};
    Owned<AVCodecContext> codec(Av().avcodec_alloc_context3(decoder));
    Av().avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar);
    codec->thread_count = 2;
    // Has the decoder refuse larger frames, whatever size the file declares, before memory is
    // taken for them.
    codec->max_pixels = kMostPixels;
    return Av().avcodec_open2(codec.get(), decoder, nullptr) < 0 ? Track{} : Track{stream, std::move(codec)};
}

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    // The newest queued picture stands for how far the file has been read, sound included. Asked
    // for 2.0 seconds, reading goes on while that picture is at 2.3 and stops once it is at 2.5.
    const auto wantsMore = [&] {
        return !exhausted && pictures.size() < kMostPicturesAhead &&
               (pictures.empty() || pictures.back().first < seconds + kReadAhead);
    };
    for (int packet = 0; packet < kPacketsPerCall && wantsMore(); ++packet) ReadPacket();
    std::optional<Bitmap> due;
    // Pictures that are overdue are dropped in favour of the last one due. With 0.00, 0.04 and
    // 0.08 queued, a call for 0.05 returns the second and leaves the third.
    for (; !pictures.empty() && pictures.front().first <= seconds; pictures.pop_front())
        due = std::move(pictures.front().second);
    return due;
}

void VideoDecoder::ReadPacket() {
    const Owned<AVPacket> packet(Av().av_packet_alloc());
    // A read error counts as the end as well, so a file that breaks off still plays up to there.
    exhausted = Av().av_read_frame(format.get(), packet.get()) < 0;
    // At the end, no packet asks a decoder for all that it still holds.
    const AVPacket* input = exhausted ? nullptr : packet.get();
    Decode(video, input, &VideoDecoder::KeepPicture);
    Decode(audio, input, &VideoDecoder::KeepSound);
}

void VideoDecoder::Decode(const Track& track, const AVPacket* packet, void (VideoDecoder::*keep)(AVFrame&)) {
    // A null packet passes for both tracks, because each decoder has to be drained at the end.
    if (!track.codec || (packet && packet->stream_index != track.stream)) return;
    Av().avcodec_send_packet(track.codec.get(), packet);
    // One packet may yield no frame or several, so frames are taken until the decoder has none
    // ready. The same AVFrame serves for all of them, so `keep` must copy what it needs.
    for (const Owned<AVFrame> frame(Av().av_frame_alloc());
         Av().avcodec_receive_frame(track.codec.get(), frame.get()) == 0;)
        (this->*keep)(*frame);
}

void VideoDecoder::KeepPicture(AVFrame& frame) {
    // The share is capped at 1, so small videos are never enlarged. With a largestSide of 384, a
    // 1080x1920 video has a share of 0.2 and becomes 208x384: its width of 216 is rounded down to
    // a multiple of sixteen.
    const double share = std::min(1.0, 1.0 * largestSide / std::max(frame.width, frame.height));
    // The scaler writes whole runs of pixels, so the width is a multiple of sixteen.
    Bitmap picture(std::max(static_cast<int>(frame.width * share) / 16, 1) * 16,
                   std::max(static_cast<int>(frame.height * share), 1));
    // The call either returns the old context, if it still fits, or frees it and makes a new one.
    // Ownership is released first so that it is not freed twice.
    scaler.reset(Av().sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), picture.width, picture.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, {}, {}, {}));
    if (!scaler) return;
    std::uint8_t* const planes[4] = {picture.pixels.data()};
    const int strides[4] = {picture.width * 4};
    Av().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

    const double stamp = frame.best_effort_timestamp * av_q2d(format->streams[video.stream]->time_base);
    // Times count from the first picture, since a file's stamps need not start at zero. With a
    // time base of 1/90000, stamps of 90000 and 93600 become 0 and 0.04 seconds.
    if (!firstStamp) firstStamp = stamp;
    pictures.emplace_back(stamp - *firstStamp, std::move(picture));
}

void VideoDecoder::KeepSound(AVFrame& frame) {
    const Owned<AVFrame> mixed(Av().av_frame_alloc());
    Av().av_channel_layout_default(&mixed->ch_layout, 2);
    mixed->format = AV_SAMPLE_FMT_FLT;
    mixed->sample_rate = kSampleRate;
    // Some files give only a number of channels; the resampler needs a layout, so the usual one
    // for that number is assumed.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        Av().av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    if (!resampler) resampler.reset(Av().swr_alloc());
    // The first conversion sets the resampler up for the format of its frame. If the format
    // changes midway, the call fails: that frame is lost, and the next one starts a new resampler.
    if (Av().swr_convert_frame(resampler.get(), mixed.get(), &frame) < 0) return resampler.reset();
    const auto* first = reinterpret_cast<const float*>(mixed->data[0]);
    // nb_samples counts per channel, and left and right alternate in one plane, hence twice as
    // many floats.
    samples.insert(samples.end(), first, first + 2 * mixed->nb_samples);
}

}  // namespace platform
