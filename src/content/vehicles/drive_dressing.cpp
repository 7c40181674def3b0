/*
 * Equips a car that runs on the shared drivetrain with lamps, gauges, smoke, skid marks and
 * sounds. Each helper adds a component to one of the body's objects or to the drivetrain's own,
 * then hands it references to read from later. The lamps depend on the root's
 * Solvar_CarControllerV3 rather than on the drivetrain, so AddSwitchedLamps also works alone; that
 * controller has to be on the root first.
 */
#include "content/effects/particles.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/drive_car.h"
#include "platform/kits/drive/drive_looks.h"
#include "platform/kits/drive/drive_sounds.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "vehicle/ground/ground_detection.h"

namespace content {
namespace {

/// The tyre sounds of each Torvik::GroundType, which is what a wheel's footing counts in.
constexpr std::array kSurfaceSounds{"asphalt", "asphalt", "dirt", "sand", "gravel", "dirt", "sand"};

void AddLamp(const Body& body, const BodyLamp& lamp) {
    const Ref<Solvar_Light> light = lamp.object->Add<Solvar_Light>();
    light->car = body.root->Get<Solvar_CarControllerV3>();
    // The cast goes by number, so LampKind and Solvar_Light::Kind must list their kinds in the
    // same order.
    light->kind = static_cast<Solvar_Light::Kind>(lamp.kind);
    light->glow = lamp.glow;
    light->lens = lamp.object->Get<MeshRenderer>();
    // Other kinds end here with a glowing lens; a head lamp also gets a spot light just in front
    // of it, which starts switched off.
    if (lamp.kind != LampKind::Head) return;
    light->beam = lamp.object->AddChild("Beam", kForward * 0.1f)->Add<Light>();
    light->beam->type = LightType::Spot;
    light->beam->color = lamp.glow;
    light->beam->spotAngle = 70;
    light->beam->SetEnabled(false);
}

void AddGauges(Drivetrain& drivetrain, const BodyCabin& cabin) {
    const Ref<DriveGauges> gauges = drivetrain.Owner().Add<DriveGauges>();
    gauges->drivetrain = &drivetrain;
    gauges->steeringWheel = cabin.steeringWheel;
    gauges->speedNeedle = cabin.speedNeedle;
    gauges->revNeedle = cabin.revNeedle;
    gauges->needleSweep = cabin.needleSweep;
    // 240 km/h in metres per second, about 66.7.
    gauges->fullSpeed = 240 / 3.6f;
}

void AddEffects(Drivetrain& drivetrain, const Body& body) {
    const Ref<DriveEffects> effects = body.root->AddChild("Effects")->Add<DriveEffects>();
    effects->drivetrain = &drivetrain;
    for (const BodyWheel& wheel : body.wheels)
        effects->skidMarks.emplace_back(AddSkidMark(effects->Owner(), wheel.width * 1.2f))->emitting = false;
    // Picks particles by the ground under a wheel. The footing's surface number is read as a
    // GroundType, and a ground without a configuration gives an empty name.
    effects->particlesOf = [](const Footing& footing, bool sliding) {
        const auto ground = Torvik::GroundDetection::GetGroundConfig(Torvik::GroundType(footing.surface));
        return !ground ? std::string{} : sliding ? ground->SlipParticles : ground->IdleParticles;
    };
    for (const Ref<Object>& pipe : body.exhausts) {
        effects->exhausts.push_back(AddParticles(*pipe, "exhaust"));
        // The boost is read once, here, so the engine has to be set up before its looks are added.
        if (drivetrain.engine.boost > 0) effects->boostFlames.push_back(AddParticles(*pipe, "boost_flame"));
    }
}

}  // namespace

void AddSwitchedLamps(const Body& body) {
    for (const BodyLamp& lamp : body.lamps) AddLamp(body, lamp);
}

void AddDriveLooks(Drivetrain& drivetrain, const Body& body) {
    AddSwitchedLamps(body);
    AddGauges(drivetrain, body.cabin);
    AddEffects(drivetrain, body);
}

Ref<DriveSounds> AddDriveSounds(Drivetrain& drivetrain, std::string_view engineType) {
    const EngineSound& engine = EngineSoundOf(engineType);
    const Ref<DriveSounds> sounds = drivetrain.Owner().Add<DriveSounds>();
    Object& holder = *drivetrain.Owner().AddChild("Sounds");
    // Each loop has an AudioSource of its own on the shared holder, so that several can sound at
    // once. They start at volume 0 and are silent until something raises it.
    const auto loop = [&](AudioClipPtr clip) {
        return holder.Add<AudioSource>(
            AudioSettings{.clip = clip, .volume = 0, .loop = true, .spatialBlend = 1, .minDistance = 7});
    };
    sounds->drivetrain = &drivetrain;
    sounds->engineBands = {loop(engine.low), loop(engine.medium), loop(engine.high)};
    sounds->loopRpm = engine.loopRpm;
    // Rolling and sliding depend on the ground, so these two start without a clip; the candidates
    // are the pairs in `surfaces`.
    sounds->roll = loop(nullptr);
    sounds->slide = loop(nullptr);
    sounds->wind = loop(Clip("wind"));
    sounds->turbo = loop(Clip("turbo"));
    sounds->boost = loop(Clip("boost"));
    sounds->horn = loop(engine.horn);
    sounds->shots = holder.Add<AudioSource>(AudioSettings{.spatialBlend = 1, .minDistance = 7});
    // The pairs keep the order of kSurfaceSounds, repeats included, so that a surface's number is
    // also its index here.
    for (const char* name : kSurfaceSounds)
        sounds->surfaces.push_back({Clip(fmt::format("roll_{}", name)), Clip(fmt::format("slide_{}", name))});
    sounds->start = engine.start;
    sounds->stop = engine.stop;
    sounds->shift = Clip("gear_shift");
    sounds->impacts = {Clip("impact_light"), Clip("impact_medium"), Clip("impact_heavy")};
    return sounds;
}

}  // namespace content
