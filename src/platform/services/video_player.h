#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace platform {

class AudioStream;
class VideoDecoder;

/// Plays a video file into a texture, with its sound. It follows real time, whatever the time scale.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    int largestSide = 384;  ///< pixels; a larger video is scaled down

    /// Readies a file, paused at its start. What is no video logs one error and gives false.
    bool Open(const std::string& path);
    /// Playing one that has ended starts it again.
    void SetPlaying(bool value);
    void SetVolume(float volume);
    bool HasEnded() const;
    const TexturePtr& GetTexture() const { return texture; }

private:
    void Awake() override;
    void Update() override;

    const TexturePtr texture = MakeTexture(Bitmap(2, 2, kBlack), kFlatPicture);
    std::unique_ptr<VideoDecoder> decoder;
    Ref<AudioStream> sound;
    std::string file;
    double position = 0;
    bool playing = false;
};

}  // namespace platform
