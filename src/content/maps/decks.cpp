/*
 * Builds two kinds of moving deck from a drawn mesh, a collider and a mover component.
 * AddTurntable and AddShuttle model the deck with its underside at local height zero and hand it
 * to AddDeck, which sinks it and makes its body kinematic; they then add a collider and fill in
 * the mover's settings. A shuttle's rails hang from the parent instead of the deck, so they stay
 * put while it travels.
 */
#include "content/maps/decks.h"

#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/body_movers.h"

namespace content {
namespace {

constexpr Color kSlate = Color::Hex(0x3A3F47), kYellow = Color::Hex(0xF2C230), kSoot = Color::Hex(0x24262B),
                kArrow = Color::Hex(0xF2F2EE);
constexpr float kDeck = 0.14f;  ///< metres, thick
// Comes to -0.11 m: a deck modelled from its underside up then ends with its top 0.03 m above the
// ground.
constexpr Vec3 kSunk{0, 0.03f - kDeck, 0};

/// A kinematic body that cars can stand on, drawn by one mesh.
Ref<Object> AddDeck(Object& parent, std::string name, Pose pose, MeshPtr look) {
    const Ref<Object> deck = parent.AddChild(std::move(name), pose.position + kSunk, pose.rotation);
    AddMesh(*deck, std::move(look), MakeMaterial({.smoothness = 0.35f}));
    deck->Add<Rigidbody>()->isKinematic = true;
    return deck;
}

}  // namespace

Ref<Object> AddTurntable(Object& parent, Vec3 centre, float radius, float degreesPerSecond) {
    MeshBuilder look;
    look.Tint(kSlate).Cone({}, {0, kDeck, 0}, radius + 0.3f, radius, 48);
    look.Tint(kYellow).Around(kUp, 12, [&] {
        look.Box({0, kDeck, radius - 0.6f}, {1.4f, 0.01f, 0.5f});
        look.Tint(kArrow).Polygon({{-0.5f, kDeck + 0.01f, radius * 0.49f},
                                   {0, kDeck + 0.01f, radius * 0.63f},
                                   {0.5f, kDeck + 0.01f, radius * 0.49f}});
        // The block runs 12 times, so the tint goes back to yellow for the next round's box.
        look.Tint(kYellow);
    });
    const Ref<Object> table = AddDeck(parent, "Turntable", {centre, {}}, look.Finish());
    // The same cone as the drawn one, sloping lip included, but with 24 sides instead of 48.
    table->Add<MeshCollider>(MeshBuilder().Cone({}, {0, kDeck, 0}, radius + 0.3f, radius, 24).Finish(), true);
    table->Add<Torvik::RotateRB>()->RotateVelocity = {0, degreesPerSecond, 0};
    return table;
}

Ref<Object> AddShuttle(Object& parent, Vec3 from, Vec3 to, Vec2 size, float speed) {
    const Quat heading = LookRotation(to - from);
    const float run = Distance(from, to);
    MeshBuilder rails;
    rails.Tint(kSoot);
    // The deck's middle travels from end to end, so half its length sticks out at either; the
    // rails cover that and 2 m more. A 20 m run with a deck 6 m long gets rails of 30 m.
    for (float x : {-size.x / 3, size.x / 3})
        rails.Box(heading * Vec3{x, 0.005f, run / 2} + from, {0.4f, 0.01f, run + size.y + 4}, heading);
    AddMesh(*parent.AddChild("Shuttle rails"), rails.Finish(), MakeMaterial({.depthBias = 2}))->castShadows = false;

    MeshBuilder look;
    look.Tint(kYellow).Box({0, kDeck / 2, 0}, {size.x, kDeck, size.y});
    look.Tint(kSoot);
    for (float z = -size.y / 2 + 0.5f; z < size.y / 2; z += 1)
        for (float x : {size.x / 2 - 0.2f, 0.2f - size.x / 2})
            look.Box({x, kDeck + 0.005f, z}, {0.4f, 0.01f, 0.5f}, Euler(0, 45, 0));
    const Ref<Object> deck = AddDeck(parent, "Shuttle", {from, heading}, look.Finish());
    deck->Add<BoxCollider>(Vec3{size.x, kDeck, size.y}, kUp * kDeck / 2.f);
    const auto mover = deck->Add<Torvik::MoveRB>();
    // Both ends carry the kSunk that AddDeck gave the deck's position; without it the path would
    // lie 0.11 m above the deck's place.
    mover->StartPosition = from + kSunk;
    mover->EndPosition = to + kSunk;
    mover->Speed = speed;
    mover->UseRBMovePosition = true;
    return deck;
}

}  // namespace content
