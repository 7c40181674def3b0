/*
 * Synthesises an engine's sound as one loop for each of three speed bands. A train of puffs, one
 * for each firing, is roughened with noise, sent through an echoing pipe and a set of resonances,
 * and then mixed with breath and clatter. Everything treats the loop as a circle: puffs that cross
 * the end carry on at the start, and filters run round twice. Levels are evened out between the
 * stages, so the recipe's amounts keep their meaning from band to band.
 */
#include "content/sounds/engine_synth.h"

#include "platform/audio/biquad.h"

namespace content {
namespace {

using Kind = Biquad::Kind;

constexpr int kBands = 3;
// Two turns of the crank, the length of a four-stroke cycle.
constexpr float kCycleDegrees = 720;
constexpr float kSpeedOfSoundInExhaust = 480;  // m/s
constexpr float kPipeReflection = -0.55f;      // an open end turns a pulse over

/// Runs a filter round a loop twice, so that its end rings on into its start.
template <class Filter>
Samples RoundTheLoop(const Samples& loop, Filter filter) {
    // The second lap overwrites the first, which serves only to bring the filter into the state it
    // has at the loop's end. The filter is a copy, so the caller's own isn't changed.
    Samples output(loop.size());
    for (int lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < loop.size(); ++i) output[i] = filter(loop[i]);
    return output;
}

class BandSynth {
public:
    // Effort is 0, 0.5 and 1 for the three bands. The seed depends only on the band, so a recipe
    // gives the same sound each time.
    BandSynth(const EngineRecipe& engine, int band)
        : engine(engine),
          effort(static_cast<float>(band) / (kBands - 1)),
          shift(engine.LoopRpm() / engine.bandRpm[band]),
          random(band + 1) {}

    Samples Make() {
        const Samples pulses = Pulses(engine.pulseWidth * Lerp(0.4f, 1, effort));
        Samples sound = Silencer(Pipe(Turbulent(pulses)));
        Saturate(sound, engine.drive * Lerp(0.6f, 1.3f, effort));
        // With the exhaust at a level of 1, breath and clatter are amounts relative to it. As
        // effort grows, breath gets louder and clatter softer.
        ScaleToRms(sound, 1);
        AddInto(sound, Hiss(pulses, 1300, 0.6f), engine.breath * Lerp(0.15f, 0.5f, effort));
        // Clatter has a pulse train of its own, a fifth as wide, which makes short ticks instead
        // of puffs.
        AddInto(sound, Hiss(Pulses(engine.pulseWidth / 5), 2600, 1.2f), engine.clatter * Lerp(0.4f, 0.2f, effort));
        sound = RoundTheLoop(sound, Filter(Kind::HighPass, 28, 0.7f));
        sound = RoundTheLoop(sound, Filter(Kind::LowPass, Lerp(3500, 6000, effort), 0.6f));
        // The filters change the level, so it is set after them. The soft clip comes last, to
        // catch the peaks that this leaves.
        ScaleToRms(sound, engine.level * Lerp(0.6f, 1, effort));
        SoftClip(sound);
        return sound;
    }

private:
    // If the loop runs at 6000 rpm and the band at 3000, the shift is 2. A filter meant for 1000
    // Hz is then set to 2000, and is heard at 1000 once the loop plays at half speed.
    Biquad Filter(Kind kind, float hertz, float q) const { return {kind, hertz * shift, q}; }

    /// A puff from each cylinder in turn, no two quite alike, that peaks `width` crank degrees after it begins.
    Samples Pulses(float width) {
        Samples train(SampleCount(engine.LoopSeconds()));
        const float perDegree = static_cast<float>(train.size()) / (engine.LoopCycles() * kCycleDegrees);
        const float roughness = engine.roughness * Lerp(1, 0.6f, effort);
        for (int cycle = 0; cycle < engine.LoopCycles(); ++cycle)
            for (Vec2 firing : engine.firings) {
                // The whole train is moved on by one cycle, so a firing at 0 degrees that is
                // jittered early still has a positive position, which the unsigned index needs.
                // AddPuff wraps it back. At a roughness of 0.5 the jitter is up to 10 degrees.
                const float angle = (cycle + 1) * kCycleDegrees + firing.x + 20 * random.Range(-roughness, roughness);
                AddPuff(train, angle * perDegree, width * perDegree,
                        firing.y * (1 + random.Range(-roughness, roughness)));
            }
        return train;
    }

    static void AddPuff(Samples& train, float start, float width, float strength) {
        // The start keeps its fraction through `age`, so puffs aren't forced onto whole samples.
        // The curve reaches exactly 1 at an age of 1, and after 9 widths only about 0.3% is left,
        // so it can be cut there.
        for (auto i = static_cast<std::size_t>(start) + 1; i < start + 9 * width; ++i) {
            const float age = (i - start) / width;
            train[i % train.size()] += strength * age * std::exp(1 - age);
        }
    }

    /// Gas that rushes past the valve: each puff, roughened by noise.
    Samples Turbulent(Samples pulses) {
        // Evened out first, so that the noise is added in proportion to the puffs whatever their
        // width.
        ScaleToRms(pulses, 1);
        AddInto(pulses, Hiss(pulses, 450, 0.5f), engine.roughness * Lerp(0.5f, 1, effort));
        return pulses;
    }

    // Works on its own copy of the envelope, which it turns into noise. The result has a level of
    // 1, so callers set its loudness by the gain alone.
    Samples Hiss(Samples envelope, float hertz, float q) {
        for (float& sample : envelope) sample *= random.Range(-1.f, 1.f);
        Samples hiss = RoundTheLoop(envelope, Filter(Kind::BandPass, hertz, q));
        ScaleToRms(hiss, 1);
        return hiss;
    }

    Samples Pipe(const Samples& pulses) const {
        // The time for a pulse to travel down the pipe and back: 1.2 m gives 5 ms. Dividing by the
        // shift keeps the echo right once the loop is pitched.
        Samples echo(SampleCount(2 * engine.pipeLength / kSpeedOfSoundInExhaust / shift));
        return RoundTheLoop(pulses,
                            [&, at = std::size_t{0}, loss = Filter(Kind::LowPass, 1800, 0.5f)](float in) mutable {
                                at = (at + 1) % echo.size();
                                // The buffer is a ring, so the slot just reached holds what was
                                // written one round trip ago. It returns inverted, weaker and
                                // duller: apart from the filter, a pulse of 1 comes back as -0.55
                                // and then 0.30. A reflection smaller than 1 makes the echoes die
                                // out.
                                return echo[at] = in + kPipeReflection * loss(echo[at]);
                            });
    }

    /// The harder the engine works, the more of the upper resonances comes through.
    Samples Silencer(const Samples& exhaust) const {
        Samples sound(exhaust.size());
        for (auto [hertz, q, gain] : engine.resonances) {
            Samples ringing = RoundTheLoop(exhaust, Filter(Kind::BandPass, hertz, q));
            // Each resonance filters the same exhaust and is brought to a level of 1, so its gain
            // alone sets its share. The tilt is neutral at 200 Hz: at 800 it gives 0.87 at idle
            // and 1.32 flat out.
            ScaleToRms(ringing, 1);
            AddInto(sound, ringing, gain * std::pow(hertz / 200, Lerp(-0.1f, 0.2f, effort)));
        }
        return sound;
    }

    const EngineRecipe& engine;
    const float effort;  ///< 0 at idle, 1 flat out
    const float shift;   ///< undoes what pitching the loop to the band's speed does to its frequencies
    RandomStream random;
};

}  // namespace

EngineRecipe ReadEngine(const DataNode& data) {
    EngineRecipe engine{.firings = data["firings"].Points(),
                        .pipeLength = data["pipe_length"].Float(0.2f, 10),
                        .pulseWidth = data["pulse_width"].Float(1, 90),
                        .roughness = data["roughness"].Float(0, 1),
                        .breath = data["breath"].Float(0),
                        .clatter = data["clatter"].Float(0),
                        .drive = data["drive"].Float(0),
                        .level = data["level"].Float(0, 1)};
    for (const DataNode& rpm : data["band_rpm"].Items()) engine.bandRpm.push_back(rpm.Float(500, 15000));
    // BandSynth indexes the speeds by band and derives the effort from kBands, so it needs exactly
    // this many.
    if (engine.bandRpm.size() != kBands) data["band_rpm"].Fail("needs three engine speeds");
    for (const DataNode& item : data["resonances"].Items()) {
        const Vec3 resonance = item.Vector3();
        engine.resonances.push_back({resonance.x, resonance.y, resonance.z});
    }
    return engine;
}

Samples Synthesise(const EngineRecipe& engine, int band) { return BandSynth(engine, band).Make(); }

}  // namespace content
