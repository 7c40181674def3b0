/*
 * Builds a small camping trailer from code: its meshes, its two wheels, its support leg, its lamps
 * and the parts by which it is towed. BuildTrailer puts the body and colliders on the root and
 * then hands the pieces from the helpers to the trailer controller. Positions are relative to the
 * root, with the axle at z = 0, forward positive and the ground at y = 0. Meshes, colliders and
 * attachment points share the constants below, so a change to one of these moves them together.
 */
#include "content/vehicles/trailer.h"

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/kit_damage.h"
#include "content/vehicles/kit_wheel.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_sounds.h"
#include "control/network/trailer_sync.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/wheel.h"

namespace content {
namespace {

// The tail is a position along z, 1.3 behind the axle, and not a length.
constexpr float kMass = 380, kHalfWidth = 0.72f, kWheelRadius = 0.28f, kTyreWidth = 0.16f, kTail = -1.3f;
constexpr Vec3 kHitch{0, 0.36f, 2.3f}, kLeg{0, 0, 1.75f};
constexpr Color kCream = Color::Hex(0xF3EAD2), kTeal = Color::Hex(0x2FA7A0), kIron = Color::Hex(0x25272C),
                kSteel = Color::Hex(0xC9CED6), kPane = Color::Hex(0x1C2B38);

/// A teardrop, seen from the side.
Outline Profile() {
    // Points are z and y, starting low at the front. The roof falls from 1.62 over the axle to
    // 0.85 at the tail.
    return Rounded(Outline{{1.35f, 0.4f}, {1.4f, 1.55f}, {0, 1.62f}, {kTail, 0.85f}, {kTail, 0.4f}}, 0.6f, 6);
}

MeshPtr CabinMesh() {
    MeshBuilder m;
    m.Tint(kCream).ExtrudeAcross(Profile(), -kHalfWidth, kHalfWidth, 0.05f);
    // The outline is grown by 0.006 and the sides are moved out by as much, so that the teal lies
    // over the cream and the two do not flicker. Its edge at a height of 0.88 is covered by the
    // steel strip below.
    m.Tint(kTeal).ExtrudeAcross(LeftOf(Inset(Profile(), -0.006f), {1, 0.88f}, {-1, 0.88f}), -kHalfWidth - 0.006f,
                                kHalfWidth + 0.006f, 0.05f);
    m.Mirrored([&] {
        m.Tint(kSteel)
            .RoundedBox({kHalfWidth, 1.17f, 0.62f}, {0.03f, 0.38f, 0.66f}, 0.014f)
            .Box({kHalfWidth + 0.01f, 0.88f, 0.05f}, {0.01f, 0.025f, 2.3f});
        // The pane ends at 0.737 and its frame at 0.735, so the glass shows in front of the frame.
        m.Tint(kPane).Box({kHalfWidth + 0.012f, 1.17f, 0.62f}, {0.01f, 0.32f, 0.6f});
        m.Tint(kSteel).Torus({kHalfWidth, 1.12f, -0.15f}, kRight, 0.12f, 0.018f, 18, 6);
        m.Tint(kPane).Cylinder({kHalfWidth, 1.12f, -0.15f}, {kHalfWidth + 0.008f, 1.12f, -0.15f}, 0.12f, 18);
        // A mudguard that arches over the wheel. Its top at 0.69 leaves room above the tyre, which
        // reaches 0.56.
        m.Tint(kCream).Sweep(Spline({{0.83f, 0.33f, 0.42f},
                                     {0.83f, 0.6f, 0.27f},
                                     {0.83f, 0.69f, 0},
                                     {0.83f, 0.6f, -0.27f},
                                     {0.83f, 0.33f, -0.46f}}),
                             RoundedRectangle({0.24f, 0.04f}, 0.018f), false, kForward);
        // A rail on each side, and from its front end a bar that runs inwards to just short of the
        // coupling.
        m.Tint(kIron)
            .Cylinder({0.5f, 0.37f, -1}, {0.5f, 0.37f, 1}, 0.035f, 6)
            .Cylinder({0.5f, 0.37f, 1}, kHitch - kForward * 0.2f, 0.035f, 6);
    });
    m.Tint(kSteel)
        .RoundedBox({0, 1.58f, 0.45f}, {0.4f, 0.08f, 0.4f}, 0.03f)
        .Capsule(kHitch - kForward * 0.25f, kHitch, 0.05f);
    m.Tint(kIron)
        .Box({0, 0.5f, kTail + 0.03f}, {1.4f, 0.16f, 0.12f})
        .Cylinder({-0.8f, kWheelRadius, 0}, {0.8f, kWheelRadius, 0}, 0.03f, 6);
    return m.Finish();
}

Ref<Torvik::Wheel> AddWheel(Object& root, float side) {
    const Vec3 centre{side * 0.84f, kWheelRadius, 0};
    BodyWheel model{
        .object = root.AddChild("Hub", centre), .position = centre, .radius = kWheelRadius, .width = kTyreWidth};
    model.spinner = model.object->AddChild("Tyre");
    MeshBuilder m;
    // The ring's radius of 0.2 and the tube's of 0.08 add up to the wheel radius, and the tube is
    // as wide as the tyre.
    m.Tint(kIron).Torus({}, kRight, kWheelRadius - kTyreWidth / 2, kTyreWidth / 2);
    m.Tint(kCream).Ellipsoid({}, {0.06f, 0.17f, 0.17f}, 16).Tint(kSteel).Ellipsoid({}, {0.09f, 0.08f, 0.08f});
    AddMesh(*model.spinner, m.Finish(), MakeMaterial({.smoothness = 0.4f}));

    const Ref<WheelCollider> collider = root.AddChild("Wheel", centre)->Add<WheelCollider>();
    collider->radius = kWheelRadius;
    collider->suspensionDistance = 0.12f;
    // Half the suspension distance, so that at mid travel the wheel stands at the height where it
    // was modelled.
    collider->center = kUp * 0.06f;
    collider->suspensionSpring = {.spring = 30'000, .damper = 2200};
    collider->forceAppPointDistance = 0.3f;
    // AddKitWheel copies the radius and the suspension distance from the collider, so both must be
    // set before this. It also moves the hub and the tyre under the collider's object.
    const Ref<Torvik::Wheel> wheel = AddKitWheel(*collider, model);
    wheel->MaxBrakeTorque = 380;
    return wheel;
}

Ref<Object> AddLeg(Object& root) {
    const Ref<Object> leg = root.AddChild("Leg", kLeg);
    AddMesh(*leg,
            MeshBuilder().Tint(kSteel).Cylinder({}, kUp * 0.55f, 0.025f, 8).Cylinder({}, kUp * 0.02f, 0.08f).Finish(),
            MakeMaterial());
    // From the foot up to 0.3, though the pole is 0.55 high.
    leg->Add<BoxCollider>(Vec3{0.1f, 0.3f, 0.1f}, kUp * 0.15f);
    return leg;
}

std::vector<BodyLamp> AddLamps(Object& root) {
    constexpr Color kRed = Color::Hex(0xFF2A1A), kAmber = Color::Hex(0xFF9A1A);
    // One mesh serves all six lamps. Each lamp gets a darker shade of its glow as the colour of
    // its lens.
    const MeshPtr lens = MeshBuilder().RoundedBox({}, {0.13f, 0.1f, 0.04f}, 0.015f).Finish();
    std::vector<BodyLamp> lamps;
    const auto add = [&](LampKind kind, float x, Color glow) {
        lamps.push_back({kind, root.AddChild("Lamp", {x, 0.5f, kTail - 0.03f}), glow});
        AddMesh(*lamps.back().object, lens, MakeMaterial({.color = glow.Shaded(0.55f), .smoothness = 0.8f}));
    };
    for (float side : {-1.f, 1.f}) {
        // Lamps stand 0.14 apart and are 0.13 wide, which leaves 0.01 between them. From the
        // outside in come indicator, brake and tail.
        add(side < 0 ? LampKind::TurnLeft : LampKind::TurnRight, side * 0.61f, kAmber);
        add(LampKind::Brake, side * 0.47f, kRed);
        add(LampKind::Tail, side * 0.33f, kRed);
    }
    return lamps;
}

}  // namespace

void BuildTrailer(Object& root) {
    root.SetLayer(Layer::Vehicle);
    AddMesh(*root.AddChild("Cabin"), CabinMesh(), MakeMaterial({.smoothness = 0.5f, .clearCoat = 0.7f}));
    root.Add<Rigidbody>()->mass = kMass;
    root.Add<NetworkView>();
    root.Add<TrailerNimbra>();
    // Spans heights from 0.405 to 1.555, so the box itself stays off the ground and the wheels and
    // the leg do the carrying.
    root.Add<BoxCollider>(Vec3{2 * kHalfWidth, 1.15f, 2.6f}, kUp * 0.98f)->friction = 0.25f;

    const auto trailer = root.Add<Torvik::TrailerController>();
    // Ahead of the axle and behind the leg, so that an uncoupled trailer leans on its leg and does
    // not tip onto its tail.
    trailer->COM = root.AddChild("Centre of mass", {0, 0.55f, 0.25f});
    trailer->Wheels = {AddWheel(root, -1), AddWheel(root, 1)};
    trailer->TrailerSupportObject = AddLeg(root);
    trailer->DisconnectedSupportPosition = kLeg;
    // Lifts the foot 0.27 off the ground for towing.
    trailer->ConnectedSupportPosition = kLeg + kUp * 0.27f;
    trailer->TrailerConnectorPosition = root.AddChild("Coupling", kHitch);
    trailer->TrailerConnectorPosition->SetLayer(Layer::TrailerConnector);
    // A trigger, so it detects a nearby coupling without pushing against it.
    trailer->TrailerConnectorPosition->Add<SphereCollider>(0.7f)->isTrigger = true;
    AddKitLamps(root, AddLamps(root));
    AddTrailerSounds(root);
    AddTrailerEffects(root, kTyreWidth);
}

}  // namespace content
