/*
 * Turns a built bike body into a drivable motorbike with physics, control, sounds, lamps, courier
 * box and riders. AssembleMotorbike runs the steps on one root object and passes the BikeControl
 * it adds there to the helpers that fill its fields. Figures come from the vehicle's spec and from
 * the ride table of its class. The riders come after the control, because HoldRider fetches the
 * BikeControl from the root.
 */
#include "content/vehicles/bike/motorbike.h"

#include "content/effects/particles.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/bike/bike_body.h"
#include "content/vehicles/drive_car.h"
#include "garage/parts/part_slots.h"
#include "online/sync/vehicle_network.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data_file.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/scene/loading.h"
#include "world/driver/car_player.h"
#include "world/driver/walker_input.h"
#include "world/motorbike/bike_control.h"
#include "world/motorbike/bike_devices.h"

namespace content {
namespace {

/// The system of data/effects.toml that each tyre is heard from and throws its dust.
constexpr const char* kTyreAddress = "Effects/bike_tyre";

void AddFrame(const VehicleSpec& spec, const Body& body, const DataNode& ride) {
    const Ref<Rigidbody> frame = body.root->Add<Rigidbody>();
    frame->mass = spec.mass;
    frame->drag = ride["drag"].Float(0, 1);
    frame->inertiaTensor = ride["inertia"].Vector3();
    // Round at both ends and clear of kerbs, so that it glances off what it meets.
    const Ref<CapsuleCollider> hull = body.root->Add<CapsuleCollider>(0.3f, body.bounds.Size().z, kUp * 0.52f);
    // Lies along z, the direction its length was taken from. With radius 0.3 and its centre 0.52
    // up, its underside is 0.22 above the root's origin.
    hull->direction = 2;
    hull->friction = 0.1f;
    // A second capsule for the rider, centred just above the seat. The offset is taken from the
    // root, which carries the collider.
    body.root->Add<CapsuleCollider>(0.26f, 1.1f, body.cabin.seat->Position() - body.root->Position() + kUp * 0.2f);
}

void Tune(BikeSetting& setting, const VehicleSpec& spec, const DataNode& ride) {
    using Figure = std::pair<float BikeSetting::*, const char*>;
    // Pairs each field with its key in the ride table, so a new figure needs one more row. The
    // first row names the type, which lets the others be bare braces.
    for (const auto& [field, key] : {Figure{&BikeSetting::bikePower, "power"},
                                     {&BikeSetting::shiftPower, "boost_power"},
                                     {&BikeSetting::brakePower, "brake_torque"},
                                     {&BikeSetting::forceScale, "force_scale"},
                                     {&BikeSetting::stiffness, "grip"},
                                     {&BikeSetting::springs, "spring"},
                                     {&BikeSetting::dampers, "damper"},
                                     {&BikeSetting::maxTurn, "lean"},
                                     {&BikeSetting::maxWheelie, "wheelie"},
                                     {&BikeSetting::shiftUpRPM, "shift_up"},
                                     {&BikeSetting::shiftDownRPM, "shift_down"},
                                     {&BikeSetting::LimitBackwardSpeed, "reverse_limit"}})
        setting.*field = ride[key].Float(0);
    setting.gears = ride["gears"].Floats();
    if (setting.gears.size() < 2) ride["gears"].Fail("needs a reverse and a forward gear");
    // These two belong to the single vehicle and not to its class.
    setting.maxSteerAngle = spec.steerLock;
    setting.shiftCentre = kUp * spec.weightHeight;
}

// Relies on BuildBikeBody putting the front wheel first. The spinners come before the axle
// objects, and both ends share one travel.
BikeWheels WheelsOf(const VehicleSpec& spec, const Body& body) {
    constexpr float kWheelMass = 14;
    const BodyWheel &front = body.wheels[0], &rear = body.wheels[1];
    const float travel = spec.suspension.travel;
    return {{front.spinner, rear.spinner, front.object, rear.object},
            {front.radius, kWheelMass, travel, rear.radius, kWheelMass, travel}};
}

// Puts all the sources on one child object. The order in bikeSounds is fixed: three engine loops,
// then impact, boost and gear shift.
void AddSounds(BikeControl& bike, BikeDevices& devices, const EngineSpec& spec) {
    const EngineSound& engine = EngineSoundOf(spec.sound);
    Object& holder = *bike.Owner().AddChild("Sounds");
    const auto add = [&](AudioSettings settings) {
        settings.spatialBlend = 1;
        settings.minDistance = 7;
        return holder.Add<AudioSource>(settings);
    };
    const auto loop = [&](AudioClipPtr clip, float pitch = 1) {
        // Plays from the start but silently, so that a loop is already running when its volume is
        // raised.
        return add({.clip = clip, .volume = 0, .pitch = pitch, .loop = true, .playOnAwake = true});
    };
    // Pitch is engine speed over loop speed: with loops made at 2400 rpm, an idle of 900 starts
    // this one at 0.375.
    bike.bikeSounds = {loop(engine.low, engine.PitchAt(spec.idle)),
                       loop(engine.medium),
                       loop(engine.high),
                       add({.clip = Clip("impact_light"), .volume = 0.7f}),
                       loop(Clip("boost")),
                       add({.clip = Clip("gear_shift"), .volume = 0.5f})};
    devices.horn = add({.clip = engine.horn, .volume = 0.7f, .loop = true});
    // Clip returns the shared clip, so naming a sound twice doesn't make it twice.
    bike.bikeSetting.hitGround = {
        {"", false, Clip("slide_asphalt"), Clip("slide_asphalt"), Color::Hex(0xF4F2F5, 0.3f)},
        {"Terrain", true, Clip("slide_dirt"), Clip("roll_dirt"), Color::Hex(0xB89870, 0.28f)}};
}

// The box is found as the lid's parent, so CargoLid must stay directly under it in the data. The
// switched pose keeps the lid's own position, so the lid only turns, by 70 degrees about x.
void AddCourierBox(BikeControl& bike, const Body& body) {
    const Ref<Object> lid = body.shell->Find("CargoLid");
    bike.KargoKutusu = lid->Parent();
    bike.curyeAnimator = lid->Add<Animator>();
    bike.curyeAnimator->graph = SwitchGraph("kurye", {lid->LocalPosition(), Euler(70, 0, 0)}, 0.5f);
}

// Car_Player must already have arabadakiKarakter and FPS_KARAKTER set, as both are used here. The
// lying figure offers its clothes to the same part slots.
void AddRiders(BikeControl& bike, const Body& body, Yeni_Modifiye& parts) {
    const Car_Player& player = *body.root->Get<Car_Player>();
    const Figure lying = AddLyingRider(body);
    lying.OfferClothes(parts);
    bike.Player = player.arabadakiKarakter;
    bike.YatanPlayer = lying.root;
    bike.primset = player.FPS_KARAKTER->Get<PrimsetInputs>();
    HoldRider(body, *bike.Player);
}

}  // namespace

void AssembleMotorbike(const VehicleSpec& spec, const Body& body) {
    const DataNode ride = DataNode::Load("vehicles/classes.toml")[kBikeStyle]["ride"];
    AddFrame(spec, body, ride);
    BikeControl& bike = *body.root->Add<BikeControl>();
    bike.controlMode = ControlMode::touch;
    bike.activeControl = true;
    bike.bikeWheels = WheelsOf(spec, body);
    bike.bikeSetting.MainBody = body.shell;
    bike.bikeSetting.bikeSteer = body.shell->Find("Handlebar");
    Tune(bike.bikeSetting, spec, ride);
    bike.bikeParticles = {kTyreAddress, AddParticles(*body.exhausts[0], "boost_flame"),
                          AddParticles(*body.exhausts[1], "boost_flame")};
    AddSounds(bike, *body.root->Add<BikeDevices>(), spec.engine);
    body.root->Add<BikeHornStream>();
    AddSwitchedLamps(body);
    AddCourierBox(bike, body);

    Yeni_Modifiye& parts = *body.root->Get<Yeni_Modifiye>();
    AddRiders(bike, body, parts);
    // BikeRoofs returns the roofs by number, so the id matches the name: Roof0 gets 0, Roof1 gets
    // 1.
    for (int id = 0; const Ref<Object>& roof : BikeRoofs(body)) parts.slots[ItemType::Roof].Add(id++, roof);
}

}  // namespace content
