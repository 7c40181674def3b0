/*
 * Goes through the effects and engines listed in the data files and tests the samples of their
 * clips for length, loudness and clean ends, and the engine loops for their firing rate as well.
 */
#include "content/sounds/sounds.h"

#include "platform/core/data_file.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using Sounds = EngineTest;

void ExpectClean(const AudioClip& clip, bool loop) {
    SCOPED_TRACE(clip.name);
    const Samples& sound = clip.GetSamples();
    EXPECT_NEAR(sound.size(), clip.length * kSampleRate, 1);
    EXPECT_GT(Rms(sound), 0.005f);
    EXPECT_LE(Peak(sound), 1);
    if (!loop) {
        EXPECT_LT(std::abs(sound.front()) + std::abs(sound.back()), 0.001f);
        return;
    }
    // A loop goes from its last sample to its first, so that step may be no larger than the steps
    // near either end. The clip needs at least 200 samples.
    const float nearby = std::max(LargestStep(std::span(sound).first(200)), LargestStep(std::span(sound).last(200)));
    EXPECT_LE(std::abs(sound.front() - sound.back()), nearby);
}

TEST_F(Sounds, EveryEffectIsAudibleAndBeginsEndsOrJoinsWithoutAClick) {
    for (const DataNode& effect : DataNode::Load("sounds/effects.toml").Items())
        ExpectClean(*content::Clip(effect.Key()), effect["loop"].BoolOr(false));
    EXPECT_EQ(content::Clips("footstep").size(), 4u);
    EXPECT_THROW(content::Clip("no_such_sound"), DataError);
}

TEST_F(Sounds, EveryEngineLoopJoinsAndSoundsItsFiringRate) {
    for (const DataNode& type : DataNode::Load("sounds/engines.toml").Items()) {
        const content::EngineSound& sound = content::EngineSoundOf(type.Key());
        // A four-stroke cycle takes two turns: 4 firings at 3000 rpm give 4 * 3000 / 120 = 100 Hz.
        const float firingRate = type["firings"].Items().size() * sound.loopRpm / 120;
        for (const AudioClipPtr& loop : {sound.low, sound.medium, sound.high}) {
            ExpectClean(*loop, true);
            const Samples& samples = loop->GetSamples();
            // Comparing with a tone 7% higher shows a peak at the firing rate and not just a loud
            // clip.
            EXPECT_GT(Strength(samples, firingRate), 3 * Strength(samples, firingRate * 1.07f)) << loop->name;
        }
    }
}

}  // namespace
