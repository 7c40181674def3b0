#include "platform/services/video_decoder.h"

#include <algorithm>
#include <stdexcept>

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
constexpr int kPacketsPerCall = 24;
constexpr std::size_t kMostPicturesAhead = 60;
constexpr std::int64_t kMostPixels = 4096 * 4096;

}  // namespace

void VideoDecoder::Free::operator()(AVFormatContext* context) const { avformat_close_input(&context); }
void VideoDecoder::Free::operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
void VideoDecoder::Free::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void VideoDecoder::Free::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void VideoDecoder::Free::operator()(SwrContext* context) const { swr_free(&context); }
void VideoDecoder::Free::operator()(SwsContext* context) const { sws_freeContext(context); }

VideoDecoder::VideoDecoder(const std::string& path, int largestSide) : largestSide(largestSide) {
    av_log_set_level(AV_LOG_QUIET);
    // Only true video containers: a playlist could point at other files, or at the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,matroska,avi,ogg,mpegts,mpeg,flv", 0);
    AVFormatContext* opened = nullptr;
    const int result = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    format.reset(opened);
    if (result < 0 || avformat_find_stream_info(opened, nullptr) < 0)
        throw std::runtime_error("it is not a video file");
    video = OpenTrack(AVMEDIA_TYPE_VIDEO);
    audio = OpenTrack(AVMEDIA_TYPE_AUDIO);
    if (!video.codec) throw std::runtime_error("it has no picture that can be decoded");
}

VideoDecoder::Track VideoDecoder::OpenTrack(int mediaType) {
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(format.get(), static_cast<AVMediaType>(mediaType), -1, -1, &decoder, 0);
    if (stream < 0) return {};
    Owned<AVCodecContext> codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar);
    codec->thread_count = 2;
    codec->max_pixels = kMostPixels;
    return avcodec_open2(codec.get(), decoder, nullptr) < 0 ? Track{} : Track{stream, std::move(codec)};
}

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    const auto wantsMore = [&] {
        return !exhausted && pictures.size() < kMostPicturesAhead &&
               (pictures.empty() || pictures.back().first < seconds + kReadAhead);
    };
    for (int packet = 0; packet < kPacketsPerCall && wantsMore(); ++packet) ReadPacket();
    std::optional<Bitmap> due;
    for (; !pictures.empty() && pictures.front().first <= seconds; pictures.pop_front())
        due = std::move(pictures.front().second);
    return due;
}

void VideoDecoder::ReadPacket() {
    const Owned<AVPacket> packet(av_packet_alloc());
    exhausted = av_read_frame(format.get(), packet.get()) < 0;
    // At the end, no packet asks a decoder for all that it still holds.
    const AVPacket* input = exhausted ? nullptr : packet.get();
    Decode(video, input, &VideoDecoder::KeepPicture);
    Decode(audio, input, &VideoDecoder::KeepSound);
}

void VideoDecoder::Decode(const Track& track, const AVPacket* packet, void (VideoDecoder::*keep)(AVFrame&)) {
    if (!track.codec || (packet && packet->stream_index != track.stream)) return;
    avcodec_send_packet(track.codec.get(), packet);
    for (const Owned<AVFrame> frame(av_frame_alloc()); avcodec_receive_frame(track.codec.get(), frame.get()) == 0;)
        (this->*keep)(*frame);
}

void VideoDecoder::KeepPicture(AVFrame& frame) {
    const double share = std::min(1.0, 1.0 * largestSide / std::max(frame.width, frame.height));
    // The scaler writes whole runs of pixels, so the width is a multiple of sixteen.
    Bitmap picture(std::max(static_cast<int>(frame.width * share) / 16, 1) * 16,
                   std::max(static_cast<int>(frame.height * share), 1));
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), picture.width, picture.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, {}, {}, {}));
    if (!scaler) return;
    std::uint8_t* const planes[4] = {picture.pixels.data()};
    const int strides[4] = {picture.width * 4};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

    const double stamp = frame.best_effort_timestamp * av_q2d(format->streams[video.stream]->time_base);
    if (!firstStamp) firstStamp = stamp;
    pictures.emplace_back(stamp - *firstStamp, std::move(picture));
}

void VideoDecoder::KeepSound(AVFrame& frame) {
    const Owned<AVFrame> mixed(av_frame_alloc());
    av_channel_layout_default(&mixed->ch_layout, 2);
    mixed->format = AV_SAMPLE_FMT_FLT;
    mixed->sample_rate = kSampleRate;
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    if (!resampler) resampler.reset(swr_alloc());
    if (swr_convert_frame(resampler.get(), mixed.get(), &frame) < 0) return resampler.reset();
    const auto* first = reinterpret_cast<const float*>(mixed->data[0]);
    samples.insert(samples.end(), first, first + 2 * mixed->nb_samples);
}

}  // namespace platform
