/*
 * Ends each frame by describing what is to be heard, handing that to the renderer and then moving
 * the sources on. The description comes before the advance, so it holds the times at which the
 * frame's sound begins. A renderer exists while there is a sound card or a recording; without one,
 * sources still keep time and the queues of streams are emptied at the same pace.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_stream.h"
#include "platform/audio/mix_renderer.h"
#include "platform/audio/sample_queue.h"
#include "platform/audio/sound_card.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

/// Beyond this many, the quietest sounds are left out.
constexpr std::size_t kMostVoices = 64;

// Ties an exposed name to its member of MasterSettings and the range it is held to, so setting and
// getting share one table.
struct Parameter {
    std::string_view name;
    float MasterSettings::*field;
    float min, max;
};

constexpr std::array kParameters{
    Parameter{"attenuation", &MasterSettings::attenuation, -80, 20},
    Parameter{"lowPassFrequency", &MasterSettings::lowPassFrequency, 10, 22000},
    Parameter{"lowPassQ", &MasterSettings::lowPassQ, 0.1f, 10},
};

void KeepLoudest(std::vector<MixFrame::Voice>& voices) {
    if (voices.size() <= kMostVoices) return;
    // The stable sort keeps equally loud sounds in their order, so the choice among them at the
    // limit is repeatable.
    std::ranges::stable_sort(voices, std::greater{}, &MixFrame::Voice::gain);
    voices.resize(kMostVoices);
}

}  // namespace

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(kParameters, parameter, &Parameter::name);
    // NaN is refused because limits do not catch it: every comparison with it is false.
    if (found == kParameters.end() || std::isnan(value)) return false;
    master.*found->field = Clamp(value, found->min, found->max);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = std::ranges::find(kParameters, parameter, &Parameter::name);
    return found == kParameters.end() ? std::nullopt : std::optional(master.*found->field);
}

bool AudioMixer::OpenSoundCard() {
    // The card goes first, since it was built on a reference to the renderer.
    card.reset();
    renderer.reset();
    try {
        renderer = std::make_unique<MixRenderer>();
        card = std::make_unique<SoundCard>(*renderer);
    } catch (const std::runtime_error& problem) {
        LogInfo("Playing without sound: {}", problem.what());
        // The renderer may have been made before the card failed; it is dropped so that HasOutput
        // gives false.
        renderer.reset();
    }
    return HasOutput();
}

Samples AudioMixer::Record(const std::function<void()>& run) {
    // Without a card, a renderer is made for the recording alone, and `finish` removes it again.
    if (!renderer) renderer = std::make_unique<MixRenderer>();
    Pause(true);
    recording.emplace();
    const auto finish = [&] {
        if (!card) renderer.reset();
        Pause(false);
        return *std::exchange(recording, std::nullopt);
    };
    try {
        run();
    } catch (...) {
        // Ends the recording and resumes the card even when `run` throws; the samples made so far
        // are discarded.
        finish();
        throw;
    }
    return finish();
}

void AudioMixer::Pause(bool paused) {
    if (card) card->SetPaused(paused);
}

void AudioMixer::EndFrame() {
    // A changed clip is restarted before the frame is described. This adds nothing to `sources`
    // during the loop, as the sources in it are already marked as listed.
    for (const Ref<AudioSource>& source : sources)
        if (source) source->FollowClip();
    if (renderer) renderer->Submit(Describe());
    if (recording) {
        recording->resize(recording->size() + FrameSamples());
        renderer->Render(std::span(*recording).last(FrameSamples()));
    }
    AdvanceSources();
    AdvanceStreams();
}

MixFrame AudioMixer::Describe() const {
    std::optional<Pose> ear;
    // There is no early exit, so the last live listener wins; the list is in the order of
    // enabling.
    for (const Ref<AudioListener>& listener : listeners)
        if (listener && listener->IsLive()) ear = listener->Owner().GetPose();

    MixFrame frame{.master = master};
    for (const Ref<AudioSource>& source : sources)
        if (source) source->Describe(ear ? &*ear : nullptr, frame);
    KeepLoudest(frame.voices);
    for (const Ref<AudioStream>& stream : streams)
        if (stream && stream->IsLive() && !stream->paused)
            frame.streams.push_back({stream->queue, Clamp01(stream->volume)});
    return frame;
}

void AudioMixer::AdvanceSources() {
    for (const Ref<AudioSource>& source : sources) {
        if (!source) continue;
        source->Advance(Time().unscaledDelta);
        // The flag must agree with membership of the list, or a source would be added twice or not
        // at all when it next plays.
        source->listed = source->IsPlaying();
    }
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->listed; });
}

void AudioMixer::AdvanceStreams() {
    // Empty references are removed first, because the loop below uses each stream unchecked.
    std::erase(streams, Ref<AudioStream>{});
    if (renderer) return;
    for (const Ref<AudioStream>& stream : streams)
        if (stream->IsLive() && !stream->paused) stream->queue->Drop(FrameSamples());
}

std::size_t AudioMixer::FrameSamples() const {
    // Rounds both ends of the frame rather than its length, so that errors do not add up. At 144
    // frames a second the first three last 333, 334 and 333 samples, 1000 together; the factor 2
    // is for stereo.
    const double end = Time().unscaledNow;
    return 2 * (std::llround(end * kSampleRate) - std::llround((end - Time().unscaledDelta) * kSampleRate));
}

}  // namespace platform
