/*
 * Builds particle systems from the entries of effects.toml, as children of a given object or as
 * templates named by their key. BuildSystem fills in one system and calls AddParticles for the
 * companions listed under "with", which leads back to BuildSystem. An entry must therefore not
 * name itself, directly or through another, or the building would never end.
 */
#include "content/effects/particles.h"

#include "content/effects/particle_looks.h"
#include "platform/core/data_file.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

struct EffectShelf : Service {
    DataNode data = DataNode::Load("effects.toml");
    /// In the order of kLooks.
    std::array<TexturePtr, 4> textures{nullptr, MakeTexture(PaintPuff(), {.repeat = false, .mipmaps = false}),
                                       MakeTexture(PaintGrit(), {.repeat = false}),
                                       MakeTexture(PaintShard(), {.repeat = false})};
};

// The position of a name here selects the texture: "spot" is 0, for which the shelf holds null,
// and "grit" is 2.
const std::vector<std::string_view> kLooks{"spot", "puff", "grit", "shard"};

// Pairs a key of the data with the member it sets, so that another number needs just another row.
constexpr std::pair<std::string_view, float ParticleSystem::*> kNumbers[] = {
    {"size", &ParticleSystem::startSize},   {"lifetime", &ParticleSystem::startLifetime},
    {"speed", &ParticleSystem::startSpeed}, {"variation", &ParticleSystem::variation},
    {"cone", &ParticleSystem::coneAngle},   {"radius", &ParticleSystem::radius},
    {"growth", &ParticleSystem::growth},    {"gravity", &ParticleSystem::gravity},
    {"drag", &ParticleSystem::drag},        {"stretch", &ParticleSystem::stretch},
    {"rate", &ParticleSystem::rate},
};

Ref<ParticleSystem> BuildSystem(Object& object, const DataNode& data) {
    const Ref<ParticleSystem> system = object.Add<ParticleSystem>();
    // A missing key leaves the default that ParticleSystem gives the field.
    for (const auto& [key, field] : kNumbers) (*system).*field = data[key].FloatOr((*system).*field);
    // Read without a fallback, unlike the values around it, so an entry should give its colour.
    system->startColor = data["color"].Colour();
    system->glowing = data["glowing"].BoolOr(false);
    system->local = data["local"].BoolOr(false);
    system->standing = data["standing"].BoolOr(false);
    system->burst = data["burst"].IntOr(0);
    system->maxParticles = data["most"].IntOr(system->maxParticles);
    if (data["look"]) system->texture = The<EffectShelf>().textures[data["look"].OneOf(kLooks)];
    for (const DataNode& companion : data["with"].Items()) AddParticles(object, companion.String());
    return system;
}

}  // namespace

Ref<ParticleSystem> AddParticles(Object& parent, const std::string& name, Vec3 direction) {
    // The child is turned so that its forward axis points along `direction`.
    return BuildSystem(*parent.AddChild(name, {}, FromToRotation(kForward, direction)), The<EffectShelf>().data[name]);
}

Ref<TrailRenderer> AddSkidMark(Object& parent, float width) {
    const Ref<TrailRenderer> mark = parent.AddChild("Skid mark")->Add<TrailRenderer>();
    mark->width = width;
    mark->time = 20;
    mark->color = Color::Hex(0x0C0B0A, 0.55f);
    return mark;
}

void RegisterEffects() {
    // Each builder captures its node by value, because it runs after this loop has ended.
    for (const DataNode& data : DataNode::Load("effects.toml").Items())
        The<Library>().AddTemplate("Effects/" + data.Key(), {[data](Object& root) { BuildSystem(root, data); }});
}

}  // namespace content
