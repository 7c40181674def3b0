/*
 * Reads effect recipes and renders them to samples. Synthesise makes each layer, brings it to a
 * common peak, mixes it in by its gain and start, and then saturates and scales the whole. A loop
 * is rendered too long and its tail folded into its start, whereas a single sound gets envelopes
 * and a short fade at the end. All layers draw on one random stream, so their order affects the
 * result.
 */
#include "content/sounds/effect_synth.h"

#include "content/sounds/effect_layers.h"

namespace content {
namespace {

constexpr float kLoopOverlap = 0.2f;  // seconds
constexpr float kEndFade = 0.03f;     // seconds

// What a layer leaves out has a neutral value: without "to" the pitch stays put, and without
// "decay" the level never falls, because an infinite decay makes the falloff exactly 1.
EffectLayer ReadLayer(const DataNode& data) {
    const auto pair = [&](std::string_view key) { return data[key] ? data[key].Vector2() : Vec2{}; };
    const float hertz = data["hz"].Float(10, 16000);
    // OneOf gives a position that is cast to the kind, so these names must stay in the order of
    // the enum.
    return {.kind = static_cast<EffectLayer::Kind>(data["is"].OneOf({"noise", "tone", "ring", "grains"})),
            .hertz = hertz,
            .endHertz = data["to"].FloatOr(hertz),
            .q = data["q"].FloatOr(0.7f),
            .gain = data["gain"].FloatOr(1),
            .start = data["at"].FloatOr(0),
            .attack = data["attack"].FloatOr(0.001f),
            .decay = data["decay"].FloatOr(kInfinity),
            .drift = data["drift"].FloatOr(0),
            .rate = data["rate"].FloatOr(100),
            .partials = data["partials"] ? data["partials"].Floats() : std::vector{1.f},
            .flutter = pair("flutter"),
            .throb = pair("throb")};
}

void ShapeEnvelope(Samples& sound, const EffectLayer& layer) {
    // The decay is the time in which the level drops to about 37%. With 0.5, that is half a second
    // after the attack ends.
    const float falloff = std::exp(-1 / (layer.decay * kSampleRate));
    float level = 1;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float rise = InverseLerp(0, layer.attack, SecondsAt(i));
        // The decay begins only once the attack is complete. A level that has become inaudible is
        // set to 0 rather than left to shrink into ever tinier numbers, which are slow to compute.
        if (rise == 1) level = level > 1e-6f ? level * falloff : 0;
        sound[i] *= rise * level;
    }
}

/// Fades what runs past the loop's end into its start. A steady tone meets itself in phase; all else adds by power.
void FoldIntoLoop(Samples& sound, std::size_t length, bool inPhase) {
    const std::size_t overlap = sound.size() - length;
    const auto weight = [&](float share) { return inPhase ? share : std::sqrt(share); };
    for (std::size_t i = 0; i < overlap; ++i) {
        // At the first sample the tail has full weight, and it is the direct continuation of the
        // loop's last sample, so the join is smooth. Halfway, both weigh 0.5 in phase and about
        // 0.71 otherwise.
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        sound[i] = sound[i] * weight(share) + sound[length + i] * weight(1 - share);
    }
    sound.resize(length);
}

Samples MakeLayer(const EffectRecipe& effect, const EffectLayer& layer, RandomStream& random) {
    // A loop of 2 seconds is rendered as 2.2, and the extra 0.2 is what gets folded. A single
    // sound of 1 second with a layer starting at 0.3 needs only 0.7 of that layer.
    Samples sound = Sustain(layer, effect.loop ? effect.seconds + kLoopOverlap : effect.seconds - layer.start, random);
    if (effect.loop)
        FoldIntoLoop(sound, SampleCount(effect.seconds), layer.kind == EffectLayer::Kind::Tone && layer.drift == 0);
    else
        ShapeEnvelope(sound, layer);
    // Scaled last, so the layer's gain means the same however much the filters and the envelope
    // took away.
    ScaleToPeak(sound, 1);
    return sound;
}

}  // namespace

EffectRecipe ReadEffect(const DataNode& data) {
    EffectRecipe effect{.seconds = data["seconds"].Float(0.02f, 10),
                        .peak = data["peak"].Float(0, 1),
                        .drive = data["drive"].FloatOr(0),
                        .loop = data["loop"].BoolOr(false)};
    // The seed comes from the effect's key, so an effect sounds the same on each run and two
    // effects differ in their noise. Renaming one changes its noise.
    for (char letter : data.Key()) effect.seed = effect.seed * 31 + letter;
    for (const DataNode& item : data["layers"].Items()) {
        const float start = effect.layers.emplace_back(ReadLayer(item)).start;
        // MakeLayer subtracts the start from the length and relies on this check for a positive
        // duration.
        if (start < 0 || start >= effect.seconds) item["at"].Fail("lies outside the sound");
    }
    return effect;
}

Samples Synthesise(const EffectRecipe& effect) {
    RandomStream random(effect.seed);
    Samples sound(SampleCount(effect.seconds));
    for (const EffectLayer& layer : effect.layers)
        AddInto(sound, MakeLayer(effect, layer, random), layer.gain, SampleCount(layer.start));
    // Saturation changes the level, so the peak is set after it.
    Saturate(sound, effect.drive);
    ScaleToPeak(sound, effect.peak);
    // Counts back from the end: the last sample becomes 0, and full level is reached 30 ms
    // earlier. A loop is left alone, as a fade would be heard as a dip on each pass.
    if (!effect.loop)
        for (std::size_t i = 0; i < sound.size(); ++i) sound[sound.size() - 1 - i] *= Clamp01(SecondsAt(i) / kEndFade);
    return sound;
}

}  // namespace content
