/*
 * Keeps one OpenAL source per voice id and moves it step by step towards the latest wanted gain,
 * pitch and pan. Want records targets and starts new sources; Render mixes a block first and moves
 * the channels afterwards, so a change is heard from the following block. A voice that is no
 * longer wanted stays until it has faded, and then its source is deleted. The al calls act on the
 * context that the constructor makes current.
 */
#include "platform/audio/voice_bank.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kFadeTime = 0.012f;  // seconds; a little under a frame
/// Frames may pass before the sound card next asks. A sound that began within this many seconds is still played whole.
constexpr float kLatestAttack = 0.1f;
constexpr float kSilent = 0.0005f;
constexpr float kSpeakerAngle = 30;
constexpr ALint kCubicResampler = 2;  // the default one whistles on an engine loop that is pitched far down

}  // namespace

struct VoiceBank::Device {
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = nullptr;

    // The context must stop being current before it is destroyed, and must be gone before its
    // device closes. Either pointer may be null after a failed start.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (loopback) alcCloseDevice(loopback);
    }
};

VoiceBank::VoiceBank() : device(std::make_unique<Device>()) {
    const ALCint attributes[][2] = {{ALC_FREQUENCY, kSampleRate},
                                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT},
                                    {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                                    {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE},
                                    {ALC_HRTF_SOFT, ALC_FALSE},
                                    {0, 0}};
    if (device->loopback) device->context = alcCreateContext(device->loopback, attributes[0]);
    // On a throw the VoiceBank destructor does not run, but the finished device member still
    // cleans up after itself.
    if (!device->context || !alcMakeContextCurrent(device->context))
        throw std::runtime_error("OpenAL has no loopback device");
    // Without a distance model, a source's position only pans it and does not change its loudness.
    alDistanceModel(AL_NONE);
}

// Sources go first, since OpenAL refuses to delete a buffer that is attached to one. The device
// member outlives this body, so the context is still there.
VoiceBank::~VoiceBank() {
    for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void VoiceBank::Want(const std::vector<MixFrame::Voice>& voices) {
    // Everything is marked for fading out, then the voices in the list get their targets back.
    for (auto& [id, channel] : channels) channel.wanted.gain = 0;
    for (const MixFrame::Voice& voice : voices) {
        const auto playing = channels.find(voice.id);
        if (playing == channels.end())
            Start(voice);
        else
            playing->second.wanted = voice;
    }
}

void VoiceBank::Start(const MixFrame::Voice& voice) {
    const bool keepsItsAttack = !voice.loop && voice.time < kLatestAttack;
    // A one-shot near its beginning starts at full gain and from its first sample; others fade in
    // from 0 at their own time.
    Channel channel{0, voice, keepsItsAttack ? voice.gain : 0, voice.pitch, voice.pan};
    alGenSources(1, &channel.source);
    if (!channel.source) return;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    alSourcef(channel.source, AL_SEC_OFFSET, keepsItsAttack ? 0 : voice.time);
    Apply(channel);
    alSourcePlay(channel.source);
    channels.emplace(voice.id, std::move(channel));
}

// Each clip is uploaded once and shared by its voices. The map holds the clip and its buffer until
// the bank is destroyed.
unsigned VoiceBank::BufferOf(const AudioClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        const std::span samples = clip->GetSamples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     kSampleRate);
    }
    return entry->second;
}

void VoiceBank::Apply(const Channel& channel) {
    // A pan of 1 becomes 30 degrees, which is the position (0.5, 0, -0.87) on a unit circle ahead
    // of the listener.
    const float bearing = Radians(channel.pan * kSpeakerAngle);
    alSource3f(channel.source, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
    alSourcef(channel.source, AL_GAIN, channel.gain);
    alSourcef(channel.source, AL_PITCH, channel.pitch);
    alSourcei(channel.source, AL_LOOPING, channel.wanted.loop);
}

void VoiceBank::Render(std::span<float> block) {
    const auto frames = static_cast<ALCsizei>(block.size() / 2);
    alcRenderSamplesSOFT(device->loopback, block.data(), frames);
    DropSilentChannels();
    const float fade = static_cast<float>(frames) / (kSampleRate * kFadeTime);
    for (auto& [id, channel] : channels) {
        channel.gain = Lerp(channel.gain, channel.wanted.gain, fade);
        channel.pitch = Lerp(channel.pitch, channel.wanted.pitch, fade);
        channel.pan = Lerp(channel.pan, channel.wanted.pan, fade);
        Apply(channel);
    }
}

void VoiceBank::DropSilentChannels() {
    std::erase_if(channels, [](const auto& entry) {
        const Channel& channel = entry.second;
        // A channel that is fading in is also quiet, so the wanted gain must be 0 too. Fading
        // covers a share of the remaining distance and never quite arrives, hence the threshold.
        const bool silent = channel.wanted.gain == 0 && channel.gain < kSilent;
        if (silent) alDeleteSources(1, &channel.source);
        return silent;
    });
}

}  // namespace platform
