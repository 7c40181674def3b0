/*
 * Plays generated tones through the mixer and measures what comes out, with no need for a sound
 * card. Playing starts a source as it is created, Record collects the mix while frames run, and
 * Settled keeps only the tail, where fades are over. Strength, Rms and Peak then turn the samples
 * into numbers that can be compared.
 */
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_stream.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

// The samples are computed only when the clip is asked for them; the sine has an amplitude of 0.5.
AudioClipPtr Tone(float hertz, float seconds = 1) {
    return std::make_shared<AudioClip>("tone", seconds, [=] {
        Samples samples(static_cast<std::size_t>(seconds * kSampleRate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * kPi * hertz * i / kSampleRate);
        return samples;
    });
}

class Audio : public EngineTest {
protected:
    Ref<AudioSource> Playing(AudioSettings settings, Vec3 position = {}) {
        settings.playOnAwake = true;
        return Object::Create("source", {position})->Add<AudioSource>(settings);
    }
    Samples Record(float seconds) {
        return The<AudioMixer>().Record([&] { Run(seconds); });
    }
    /// A quarter of a second, once every fade is over.
    Samples Settled(int side = 0) {
        // The first half second of the recording is thrown away and one side of the last quarter
        // returned.
        const Samples sound = Side(Record(0.75f), side);
        return {sound.end() - kSampleRate / 4, sound.end()};
    }
};

TEST_F(Audio, PlayingFollowsTheFramesAndMakesNoSamplesUnheard) {
    // Making the samples throws, so the test fails if a sound is rendered while nobody records.
    const auto clip = std::make_shared<AudioClip>("unheard", 1, []() -> Samples { throw std::logic_error("made"); });
    const auto plain = Playing({.clip = clip}), fast = Playing({.clip = clip, .pitch = 2});
    const auto looped = Playing({.clip = clip, .loop = true});
    PlayClipAtPoint(clip, {});
    Run(0.6f);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());
    Run(0.5f);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    // The three sources outlive their clips, while whatever PlayClipAtPoint made is gone by now.
    EXPECT_EQ(SceneRoots().size(), 3u);
    looped->Owner().SetActive(false);
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(Audio, PitchAndVolumeShapeTheSoundAndOneShotsLieOverIt) {
    const auto source = Playing({.clip = Tone(200), .loop = true});
    const float full = Strength(Settled(), 200);
    EXPECT_GT(full, 0.25f);
    source->pitch = 2;
    source->volume = 0.5f;
    source->PlayOneShot(Tone(500, 2), 0.5f);
    const Samples sound = Settled();
    // Pitch 2 turns 200 Hz into 400, at half the volume. The one-shot goes through the same pitch
    // and volume: 500 Hz becomes 1000, and 0.5 times 0.5 leaves a quarter. Its two seconds shrink
    // to one, which still outlasts the recording.
    EXPECT_NEAR(Strength(sound, 400), full / 2, 0.01f);
    EXPECT_NEAR(Strength(sound, 1000), full / 4, 0.01f);
}

TEST_F(Audio, PlacedSoundsFadeWithDistanceAndComeFromTheirSide) {
    const auto ear = Object::Create("ear", {{}, Euler(0, 90, 0)});
    ear->Add<AudioListener>();
    const auto source = Playing({.clip = Tone(200), .loop = true, .spatialBlend = 1}, {5, 0, 0});
    const float close = Rms(Settled());
    source->Owner().SetPosition({20, 0, 0});
    EXPECT_NEAR(Rms(Settled()), close / 4, 0.005f);
    source->Owner().SetPosition({0, 0, -5});
    // The ear is turned to face along x, which puts negative z on its right, side 1.
    EXPECT_GT(Rms(Settled(1)), 3 * Rms(Settled(0)));
    source->Owner().SetPosition({200, 0, 0});
    EXPECT_LT(Peak(Settled()), 1e-6f);
}

TEST_F(Audio, StartingSwappingAndStoppingNeverClick) {
    const auto source = Playing({.clip = Tone(110), .loop = true});
    const Samples mix = The<AudioMixer>().Record([&] {
        RunFrames(7);
        source->clip = Tone(70);
        RunFrames(7);
        source->volume = 0.2f;
        RunFrames(7);
        source->volume = 1;
        RunFrames(7);
        source->Owner().Destroy();
        RunFrames(20);
    });
    const Samples left = Side(mix, 0);
    EXPECT_GT(Peak(left), 0.25f);
    // A clip cut off at its peak would drop by its whole amplitude between two samples; this bound
    // leaves room only for the slope of the tones themselves.
    EXPECT_LT(LargestStep(left), 0.01f);
    EXPECT_LT(Peak(std::span(left).last(800)), 1e-6f);
}

TEST_F(Audio, AShortSoundKeepsItsAttackWhenTheOutputAsksAFewFramesLate) {
    Samples knock = Tone(1000, 0.01f)->GetSamples();
    // The knock lasts 10 ms and the rest of the 0.2 s is silence, so an output that skipped the
    // start would find almost nothing.
    knock.resize(kSampleRate / 5);
    PlayClip(std::make_shared<AudioClip>("knock", 0.2f, [&] { return knock; }));
    RunFrames(2);
    EXPECT_GT(Peak(Record(0.1f)), 0.2f);
}

TEST_F(Audio, ACrowdOfLoudSoundsIsLimitedNotClipped) {
    for (int i = 0; i < 100; ++i) Playing({.clip = Tone(100)});
    EXPECT_LT(Peak(Record(0.1f)), 0.99f);
    const Samples sound = Settled();
    EXPECT_GT(Strength(sound, 100), 0.8f);
    // Clipping would flatten the waves and add a strong third harmonic at 300 Hz; a limiter that
    // lowers the gain does not.
    EXPECT_LT(Strength(sound, 300), 0.02f);
}

TEST_F(Audio, TheExposedParametersMuffleTheMix) {
    Playing({.clip = Tone(100), .loop = true});
    Playing({.clip = Tone(6000), .loop = true});
    const Samples open = Settled();
    AudioMixer& mixer = The<AudioMixer>();
    EXPECT_TRUE(mixer.SetFloat("attenuation", -6) && mixer.SetFloat("lowPassFrequency", 1700));
    EXPECT_FALSE(mixer.SetFloat("echo", 1));
    const Samples muffled = Settled();
    // Minus 6 decibels is a factor of about 0.5, and 100 Hz lies far below the cutoff, so nothing
    // else weakens it.
    EXPECT_NEAR(Strength(muffled, 100) / Strength(open, 100), 0.5f, 0.02f);
    EXPECT_LT(Strength(muffled, 6000) / Strength(open, 6000), 0.06f);
}

TEST_F(Audio, AStreamRunsDownHeardOrNotAndWaitsWhilePaused) {
    const auto stream = Object::Create("video")->Add<AudioStream>();
    stream->Push(Samples(4 * kSampleRate, 0.4f));
    stream->volume = 0.5f;
    Run(0.5f);
    EXPECT_NEAR(Rms(Settled()), 0.2f, 0.01f);
    stream->paused = true;
    EXPECT_LT(Peak(Settled()), 1e-6f);
    // Two seconds were pushed. Half a second ran unheard and 0.75 s recorded, which leaves 0.75 s,
    // and the pause used up none of it.
    EXPECT_NEAR(stream->Queued(), 0.75f, 0.001f);
}

TEST_F(Audio, NoSoundCardIsNoError) {
    for (auto [driver, opens] : {std::pair{"none-such", false}, {"dummy", true}}) {
        setenv("SDL_AUDIODRIVER", driver, true);
        EXPECT_EQ(The<AudioMixer>().OpenSoundCard(), opens);
        Playing({.clip = Tone(200), .loop = true});
        Run(0.1f);
    }
    // The variable belongs to the whole process, so it must not stay set for later tests.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
