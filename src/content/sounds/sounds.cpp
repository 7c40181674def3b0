/*
 * Hands out sounds by name, making each from its data entry when first asked for and keeping it in
 * the shared SoundShelf service. Effects and engines have a map each, both filled through Cached.
 * An engine's start, stop and horn are effects too, so making an engine can also fill the effects
 * map.
 */
#include "content/sounds/sounds.h"

#include <map>

#include "content/sounds/effect_synth.h"
#include "content/sounds/engine_synth.h"

namespace content {
namespace {

struct SoundShelf : Service {
    DataNode effectData = DataNode::Load("sounds/effects.toml");
    DataNode engineData = DataNode::Load("sounds/engines.toml");
    std::map<std::string, AudioClipPtr, std::less<>> effects;
    std::map<std::string, EngineSound, std::less<>> engines;
};

AudioClipPtr MakeEffect(const DataNode& data) {
    const EffectRecipe recipe = ReadEffect(data);
    // The function keeps its own copy of the recipe, as the local one ends with this call.
    return std::make_shared<AudioClip>(data.Key(), recipe.seconds, [recipe] { return Synthesise(recipe); });
}

EngineSound MakeEngine(const DataNode& data) {
    const EngineRecipe recipe = ReadEngine(data);
    const auto loop = [&](int band) {
        return std::make_shared<AudioClip>(fmt::format("{}_{}", data.Key(), band), recipe.LoopSeconds(),
                                           [recipe, band] { return Synthesise(recipe, band); });
    };
    const auto named = [&](std::string_view key) { return Clip(data[key].String()); };
    return {loop(0), loop(1), loop(2), named("start"), named("stop"), named("horn"), recipe.LoopRpm()};
}

// Map entries stay in place as others are added, so the reference returned lasts as long as the
// shelf. If make throws, nothing is stored and the next call tries again.
template <class Made>
const Made& Cached(std::map<std::string, Made, std::less<>>& cache, const DataNode& file, std::string_view name,
                   Made (*make)(const DataNode&)) {
    const auto found = cache.find(name);
    return (found != cache.end() ? found : cache.emplace(name, make(file[name])).first)->second;
}

}  // namespace

AudioClipPtr Clip(std::string_view name) {
    SoundShelf& shelf = The<SoundShelf>();
    return Cached(shelf.effects, shelf.effectData, name, MakeEffect);
}

// Stops at the first gap: with _1, _2 and _4 in the data it returns two clips. _1 is asked for
// unchecked, so a name without it throws instead of giving an empty list.
std::vector<AudioClipPtr> Clips(std::string_view name) {
    std::vector<AudioClipPtr> clips;
    const auto next = [&] { return fmt::format("{}_{}", name, clips.size() + 1); };
    do clips.push_back(Clip(next()));
    while (The<SoundShelf>().effectData[next()]);
    return clips;
}

const EngineSound& EngineSoundOf(std::string_view type) {
    SoundShelf& shelf = The<SoundShelf>();
    return Cached(shelf.engines, shelf.engineData, type, MakeEngine);
}

bool HasEngineSound(std::string_view type) { return The<SoundShelf>().engineData[type].Exists(); }

}  // namespace content
