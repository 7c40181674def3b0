// Sound: the mix, written to a file.

#include "command.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/wave_file.h"

namespace {

constexpr float kLongestRecording = 600;  // seconds

/// `record FILE SECONDS` runs frames, and writes what a player would have heard to a WAV file.
Json RecordSound(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    const float seconds = arguments.Float();
    if (seconds <= 0 || seconds > kLongestRecording) throw CommandError("a recording lasts up to 600 seconds");
    session.Boot();
    const int frames = static_cast<int>(std::lround(seconds / Session::kFrame));
    const Samples mix = The<AudioMixer>().Record([&] { session.RunFrames(frames); });
    WriteWave(path, mix);
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return {{"peak", peak}};
}

const CommandTable kCommands{{"record", RecordSound}};

}  // namespace
