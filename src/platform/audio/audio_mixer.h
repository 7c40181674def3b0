#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/mix_frame.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace platform {

class AudioListener;
class AudioSource;
class AudioStream;
class MixRenderer;
class SoundCard;

/// Brings all sound together. Until it has an output it only keeps the sources' time.
class AudioMixer : public Service {
public:
    AudioMixer();
    ~AudioMixer() override;

    /// The exposed parameters are "attenuation" (dB), "lowPassFrequency" (Hz) and "lowPassQ". False for any other.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Plays the mix from now on. Without a sound card it gives false, and the game goes on in silence.
    bool OpenSoundCard();
    /// Keeps the stereo mix of the frames that `run` runs, in place of playing it.
    Samples Record(const std::function<void()>& run);
    bool HasOutput() const { return renderer != nullptr; }

private:
    friend class AudioListener;
    friend class AudioSource;
    friend class AudioStream;

    void EndFrame() override;
    void Pause(bool paused) override;
    MixFrame Describe() const;
    void AdvanceSources();
    void AdvanceStreams();
    /// The stereo samples that this frame lasts.
    std::size_t FrameSamples() const;

    std::vector<Ref<AudioSource>> sources;  ///< those that play
    std::vector<Ref<AudioStream>> streams;
    std::vector<Ref<AudioListener>> listeners;
    std::uint64_t lastVoice = 0;
    MasterSettings master;
    std::unique_ptr<MixRenderer> renderer;
    std::unique_ptr<SoundCard> card;
    std::optional<Samples> recording;
};

}  // namespace platform
