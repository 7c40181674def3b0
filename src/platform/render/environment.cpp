/*
 * Reads sky presets from skies.toml and turns a chosen one into a child object that carries both
 * the sun light and the environment. Enabled environments stand on the stage in the order they
 * were enabled, so the last one counts, and disabling it lets the one before it count again.
 */
#include "platform/render/environment.h"

#include "platform/core/data_file.h"
#include "platform/render/light.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

DataNode Presets() { return DataNode::Load("skies.toml"); }

Sky ReadSky(const DataNode& preset) {
    return {.zenith = preset["zenith"].Colour(),
            .horizon = preset["horizon"].Colour(),
            .ground = preset["ground"].Colour(),
            .cloud = preset["cloud"].Colour(),
            .cloudCover = preset["cloud_cover"].Float(0, 1),
            .indoor = preset["indoor"].BoolOr(false)};
}

void AddSun(Object& object, const DataNode& sun) {
    object.SetRotation(Euler(sun["elevation"].Float(0, 90), sun["heading"].Float(), 0));
    const Ref<Light> light = object.Add<Light>();
    light->type = LightType::Sun;
    light->color = sun["color"].Colour();
    light->intensity = sun["intensity"].Float(0, 10);
}

}  // namespace

Sky Sky::Named(std::string_view preset) { return ReadSky(Presets()[preset]); }

std::vector<Sky> Sky::Outdoors() {
    std::vector<Sky> skies;
    // Indoor presets are read in full before they are dropped, so they go through the same keys as
    // the others.
    for (const DataNode& preset : Presets().Items())
        if (const Sky sky = ReadSky(preset); !sky.indoor) skies.push_back(sky);
    return skies;
}

void Environment::OnEnable() { The<Stage>().environments.push_back(this); }
void Environment::OnDisable() { std::erase(The<Stage>().environments, this); }

Ref<Environment> Environment::Current() {
    const auto& live = The<Stage>().environments;
    // With no live environment the nullptr becomes an empty Ref, which a caller must test before
    // use.
    return live.empty() ? nullptr : live.back();
}

Ref<Environment> AddEnvironment(Object& parent, std::string_view preset) {
    // Held here so that sun, sky and ambient colours all come from one loaded preset.
    const DataNode data = Presets()[preset];
    const Ref<Object> object = parent.AddChild("Sun");
    AddSun(*object, data["sun"]);
    const Ref<Environment> environment = object->Add<Environment>();
    environment->sky = ReadSky(data);
    environment->ambientSky = data["ambient"]["sky"].Colour();
    environment->ambientEquator = data["ambient"]["equator"].Colour();
    environment->ambientGround = data["ambient"]["ground"].Colour();
    // Follows from the sky just read, so it must come after that assignment.
    environment->fog = !environment->sky.indoor;
    return environment;
}

}  // namespace platform
