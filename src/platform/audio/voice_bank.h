#pragma once

#include <map>
#include <span>

#include "platform/audio/mix_frame.h"

namespace platform {

/// Resamples, pans and adds up the voices, on OpenAL's loopback device. Every change is faded, so none clicks.
/// There is one at a time.
class VoiceBank {
public:
    /// Throws when there is no loopback device.
    VoiceBank();
    ~VoiceBank();
    VoiceBank(const VoiceBank&) = delete;

    /// Starts the voices that are new, and fades out those that are not among them.
    void Want(const std::vector<MixFrame::Voice>& voices);
    /// Fills a few milliseconds of stereo.
    void Render(std::span<float> block);

private:
    struct Channel {
        unsigned source = 0;
        MixFrame::Voice wanted;
        float gain = 0, pitch = 1, pan = 0;
    };
    struct Device;

    void Start(const MixFrame::Voice& voice);
    unsigned BufferOf(const AudioClipPtr& clip);
    static void Apply(const Channel& channel);
    void DropSilentChannels();

    std::unique_ptr<Device> device;
    std::map<std::uint64_t, Channel> channels;
    std::map<AudioClipPtr, unsigned> buffers;
};

}  // namespace platform
