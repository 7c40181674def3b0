#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/bitmap.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace platform {

/// Turns a video file into pictures and stereo samples, a little ahead of the time asked for.
class VideoDecoder {
public:
    /// Throws std::runtime_error when the file holds no video that can be decoded.
    VideoDecoder(const std::string& path, int largestSide);

    /// The newest picture that is due at that time, if there is one that has not been given yet.
    std::optional<Bitmap> PictureAt(double seconds);
    /// The sound decoded since the last call.
    std::vector<float> TakeSound() { return std::move(samples); }
    bool HasEnded() const { return exhausted && pictures.empty(); }

private:
    struct Free {
        void operator()(AVFormatContext*) const;
        void operator()(AVCodecContext*) const;
        void operator()(AVFrame*) const;
        void operator()(AVPacket*) const;
        void operator()(SwrContext*) const;
        void operator()(SwsContext*) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;
    struct Track {
        int stream = -1;
        Owned<AVCodecContext> codec;
    };

    Track OpenTrack(int mediaType);
    void ReadPacket();
    void Decode(const Track& track, const AVPacket* packet, void (VideoDecoder::*keep)(AVFrame&));
    void KeepPicture(AVFrame& frame);
    void KeepSound(AVFrame& frame);

    const int largestSide;
    Owned<AVFormatContext> format;
    Track video, audio;
    Owned<SwsContext> scaler;
    Owned<SwrContext> resampler;
    std::deque<std::pair<double, Bitmap>> pictures;
    std::vector<float> samples;
    std::optional<double> firstStamp;
    bool exhausted = false;
};

}  // namespace platform
