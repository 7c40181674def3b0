/*
 * Attaches particles, skid marks and dashboard needles to kit vehicles. AddEffects makes the part
 * that cars and trailers share, on a child object of the vehicle, and AddCarEffects adds exhausts,
 * engine smoke, breaking glass and needles where the body has what they need. Most of it is only
 * handed over to the effects component, but glass is handled here, by a callback on each pane and
 * lens that has a damage component by then.
 */
#include "content/vehicles/vehicle_effects.h"

#include "content/effects/particles.h"
#include "content/vehicles/body.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/effects/car_vfx.h"
#include "vehicle/sound/vehicle_sfx.h"
#include "vehicle/ui/dashboard_inside_car.h"

namespace content {
namespace {

constexpr float kCrashSpeed = 6;               // m/s into a surface
// 240 km/h, or about 66.7 m/s.
constexpr float kSpeedometerTop = 240 / 3.6f;  // m/s
constexpr float kRevCounterTop = 8000;         // rpm

template <class Effects>
Ref<Effects> AddEffects(Object& vehicle, float tyreWidth) {
    const Ref<Object> holder = vehicle.AddChild("Effects");
    const Ref<Effects> effects = holder->Add<Effects>();
    // The mark is a fifth wider than the tyre: 0.24 for a tyre of 0.2.
    effects->TrailRef = AddSkidMark(*holder, tyreWidth * 1.2f);
    const LayerMask hard{Layer::Default, Layer::Vehicle};
    // Both entries cover the same layers and meet at kCrashSpeed: slower contact scrapes, faster
    // contact crashes. The second sets no upper limit of its own.
    effects->CollisionParticlesList = {{{hard, 0, kCrashSpeed}, AddParticles(*holder, "scrape_sparks", kUp)},
                                       {{hard, kCrashSpeed}, AddParticles(*holder, "crash_sparks", kUp)}};
    return effects;
}

void AddExhausts(Torvik::CarVFX& effects, const Body& body) {
    for (const Ref<Object>& pipe : body.exhausts) {
        effects.ExhaustParticles.push_back(AddParticles(*pipe, "exhaust"));
        effects.BackFireParticles.push_back(AddParticles(*pipe, "backfire"));
        effects.BoostParticles.push_back(AddParticles(*pipe, "boost_flame"));
    }
}

void AddEngineSmoke(Torvik::CarVFX& effects, const Body& body) {
    // The engine's place is turned into the effects object's own space, because the vent becomes
    // its child.
    const Vec3 aboveEngine = effects.Owner().InverseTransformPoint(body.engine->Position()) + kUp * 0.3f;
    const Ref<Object> vent = effects.Owner().AddChild("Engine vent", aboveEngine);
    // The three stages rise from the same vent, one for each level of engine health.
    effects.EngineHealth75Particles = AddParticles(*vent, "engine_steam", kUp);
    effects.EngineHealth50Particles = AddParticles(*vent, "engine_smoke", kUp);
    effects.EngineHealth25Particles = AddParticles(*vent, "engine_fire", kUp);
}

// The callback holds references to the car and the glass, so both must still exist when it runs.
// The place is worked out at that moment, since the car has moved since it was built.
void ShatterOnDeath(Torvik::CarController& car, Torvik::DamageableObject& glass, Ref<ParticleSystem> shards,
                    Torvik::VehicleSFX::GlassShardsType sound) {
    glass.OnDeathAction.Subscribe(&car, [&car, &glass, shards, sound] {
        const Vec3 place = glass.Owner().TransformPoint(glass.LocalCenterPoint);
        // The one particle system is shared by all the glass of the car and is moved to the piece
        // that broke.
        shards->Owner().SetPosition(place);
        shards->Play();
        // Looked up at the time of the break, and a car without sounds still shows the shards.
        if (car.VehicleSounds()) car.VehicleSounds()->PlayGlassShards(sound, place);
    });
}

void AddShattering(Torvik::CarController& car, Torvik::CarVFX& effects, const Body& body) {
    using Shards = Torvik::VehicleSFX::GlassShardsType;
    // A pane or lens without GlassDO is passed over and gets no shards.
    const Ref<ParticleSystem> shards = AddParticles(effects.Owner(), "glass_shards", kUp);
    for (const Ref<Object>& pane : body.glass)
        if (const auto glass = pane->Get<Torvik::GlassDO>()) ShatterOnDeath(car, *glass, shards, Shards::Hard);
    for (const BodyLamp& lamp : body.lamps)
        if (const auto lens = lamp.object->Get<Torvik::GlassDO>()) ShatterOnDeath(car, *lens, shards, Shards::Easy);
}

void AddNeedles(const BodyCabin& cabin, float maxRpm) {
    // The dashboard sits beside the needle, under the same parent and at the same place, so it
    // moves with the cabin.
    const auto dashboard = cabin.speedNeedle->Parent()
                               ->AddChild("Instruments", cabin.speedNeedle->LocalPosition())
                               ->Add<Torvik::DashboardInsideCar>();
    dashboard->SpeedArrow = cabin.speedNeedle;
    dashboard->RPMArrow = cabin.revNeedle;
    dashboard->MaxSpeed = kSpeedometerTop;
    // Both needles rest half a sweep to one side of zero and turn through zero to the other side.
    dashboard->MinSpeedAngle = dashboard->MinRPMAngle = cabin.needleSweep / 2;
    dashboard->MaxSpeedAngle = -cabin.needleSweep / 2;
    // The angle at the engine's own top speed, on a dial that goes to 8000. With a sweep of 240
    // and 6000 rpm it is three quarters of the way from 120 to -120, which is -60.
    dashboard->MaxRPMAngle = Lerp(cabin.needleSweep / 2, -cabin.needleSweep / 2, maxRpm / kRevCounterTop);
}

}  // namespace

void AddCarEffects(Torvik::CarController& car, const Body& body) {
    // The skid marks take their width from the last wheel in the list.
    const auto effects = AddEffects<Torvik::CarVFX>(car.Owner(), body.wheels.back().width);
    AddExhausts(*effects, body);
    if (body.engine) AddEngineSmoke(*effects, body);
    AddShattering(car, *effects, body);
    if (body.cabin.speedNeedle) AddNeedles(body.cabin, car.MaxRPM());
}

void AddTrailerEffects(Object& trailer, float tyreWidth) { AddEffects<Torvik::VehicleVFX>(trailer, tyreWidth); }

}  // namespace content
