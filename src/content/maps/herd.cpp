/*
 * Builds cows out of simple meshes and gives them still poses to blend between. AddHerd makes one
 * field object with the herd's component, builds a single graph with CowGraph and shares it among
 * the cows that AddCow sets down. The clips from Posture find the parts of a cow by name, so the
 * names there and in AddCow have to agree. What sets off the triggers is the herd's component,
 * which gets each cow's animator and a random number to go with it.
 */
#include "world/props/herd.h"

#include "content/maps/sights.h"
#include "content/shapes/mesh_builder.h"
#include "platform/anim/animator.h"
#include "platform/anim/graph.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

const Color kHide = Color::Hex(0xF4F0E8), kPatch = Color::Hex(0x2A2624), kMuzzle = Color::Hex(0xE8A8A0);
constexpr float kHip = 0.85f;          ///< metres from the ground to where the legs hang
// Comes to 0.55 m, which leaves the body's origin 0.3 m above the ground.
constexpr float kLying = kHip - 0.3f;  ///< how far the body sinks when the cow lies down
// Front pair first, then the hind pair: Posture relies on this order to fold them in opposite
// directions.
constexpr std::array<Vec3, 4> kLegs{{{-0.32f, 0, 0.62f}, {0.32f, 0, 0.62f}, {-0.32f, 0, -0.62f}, {0.32f, 0, -0.62f}}};

// Modelled about the hip's height, not the ground: y = 0 here is kHip above the ground when the
// cow stands.
MeshPtr BodyMesh() {
    MeshBuilder m;
    m.Tint(kHide).RoundedBox({0, 0.35f, 0}, {0.86f, 0.72f, 1.75f}, 0.3f, {}, 2);
    m.Tint(kPatch)
        .Ellipsoid({0.36f, 0.45f, 0.2f}, {0.12f, 0.3f, 0.38f}, 8)
        .Ellipsoid({-0.34f, 0.3f, -0.45f}, {0.14f, 0.26f, 0.3f}, 8);
    m.Ellipsoid({0, 0.7f, -0.2f}, {0.3f, 0.06f, 0.35f}, 8);
    m.Tint(kMuzzle).Ellipsoid({0, 0.02f, -0.55f}, {0.16f, 0.1f, 0.14f}, 8);
    m.Tint(kPatch).Cylinder({0, 0.6f, -0.88f}, {0, 0.05f, -1.0f}, 0.04f, 5).Sphere({0, 0.02f, -1.0f}, 0.08f, 6);
    return m.Finish();
}

// The origin is where the head joins the body and the head reaches forward from it, so turning the
// object swings the muzzle and not just the skull.
MeshPtr HeadMesh() {
    MeshBuilder m;
    m.Tint(kHide).RoundedBox({0, 0, 0.3f}, {0.4f, 0.42f, 0.6f}, 0.14f, {}, 2);
    m.Tint(kPatch).Ellipsoid({0, 0.12f, 0.3f}, {0.21f, 0.14f, 0.22f}, 8);
    m.Tint(kMuzzle).RoundedBox({0, -0.08f, 0.62f}, {0.36f, 0.26f, 0.16f}, 0.07f);
    m.Tint(kPatch).Mirrored([&] {
        m.Ellipsoid({0.28f, 0.12f, 0.18f}, {0.12f, 0.05f, 0.07f}, 6).Sphere({0.19f, 0.06f, 0.45f}, 0.035f, 6);
    });
    m.Tint(Color::Hex(0xE8DCC0)).Mirrored([&] {
        m.Cone({0.13f, 0.2f, 0.15f}, {0.2f, 0.34f, 0.12f}, 0.04f, 0.015f, 5);
    });
    return m.Finish();
}

MeshPtr LegMesh() {
    MeshBuilder m;
    // Leg and hoof together hang 0.72 + 0.13 = 0.85 m, which is kHip, so the hooves just touch the
    // ground. Change one and the other has to follow.
    m.Tint(kHide).Cone({}, {0, -0.72f, 0}, 0.1f, 0.075f, 6);
    m.Tint(kPatch).Cylinder({0, -0.72f, 0}, {0, -0.85f, 0}, 0.08f, 6);
    return m.Finish();
}

/// A pose of the whole cow: the body's drop, the head's turn, and the legs folded in under the body.
ClipPtr Posture(float drop, Vec3 head, float fold) {
    // Each track has a single key at time zero, so a clip is a still; the movement comes from the
    // fades between states. The body's height is given in full, kHip less the drop, not as a
    // change.
    AnimationClip clip;
    clip.tracks.push_back({"Body", {{0, {0, kHip - drop, 0}}}});
    clip.tracks.push_back({"Head", {}, {{0, Euler(head)}}});
    // Legs 0 and 1 turn by `fold` and legs 2 and 3 by its opposite: at 85 degrees both pairs lie
    // almost flat.
    for (std::size_t i = 0; i < kLegs.size(); ++i)
        clip.tracks.push_back({fmt::format("Leg {}", i), {}, {{0, Euler(i < 2 ? fold : -fold, 0, 0)}}});
    return std::make_shared<const AnimationClip>(std::move(clip));
}

AnimatorGraphPtr CowGraph() {
    // Hides the Pose of place and rotation inside this function.
    struct Pose {
        const char* state;
        ClipPtr clip;
        float fade;  ///< seconds to take it up
    };
    // The two lying poses share their drop and fold and differ in the head, so going from one to
    // the other moves the head alone.
    const std::array poses{Pose{"Ayakta", Posture(0, {}, 0), 0.8f},
                           Pose{"ayakta_1", Posture(0, {10, -35, 0}, 0), 0.9f},
                           Pose{"ayakta_2", Posture(0, {5, 35, 8}, 0), 0.9f},
                           Pose{"Yat", Posture(kLying, {-5, 0, 0}, 85), 1.6f},
                           Pose{"Uyu", Posture(kLying, {35, -40, 15}, 85), 1.4f},
                           Pose{"Kalk", Posture(0, {-10, 0, 0}, 0), 1.3f},
                           Pose{"YemYe", Posture(0, {62, 0, 0}, 0), 1.1f}};
    AnimatorLayer layer;
    for (const auto& [state, clip, fade] : poses) {
        // The state's name is also its trigger's name, so whoever sets a trigger has to spell it
        // exactly as in the list above.
        layer.states.push_back({state, {{clip}}});
        // A trigger is taken up even by its own state, so it is not left over for the next.
        for (const std::string& from : {std::string(), std::string(state)})
            layer.transitions.push_back({from, state, {Condition::Trigger(state)}, fade});
    }
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{{std::move(layer)}});
}

Ref<Animator> AddCow(Object& parent, Pose pose, const AnimatorGraphPtr& graph) {
    Object& cow = *parent.AddChild("Cow", pose.position, pose.rotation);
    const MaterialPtr hide = MakeMaterial({.smoothness = 0.2f});
    Object& body = *cow.AddChild("Body", {0, kHip, 0});
    AddMesh(body, BodyMesh(), hide);
    // Head and legs are children of the body, so they sink with it when it drops, and the legs
    // need only their fold.
    AddMesh(*body.AddChild("Head", {0, 0.55f, 0.85f}), HeadMesh(), hide);
    for (std::size_t i = 0; i < kLegs.size(); ++i)
        AddMesh(*body.AddChild(fmt::format("Leg {}", i), kLegs[i]), LegMesh(), hide);
    const Ref<Animator> animator = cow.Add<Animator>();
    animator->graph = graph;
    return animator;
}

}  // namespace

void AddHerd(Object& root, const Site& site, const DataNode& entry) {
    Object& field = *root.AddChild("Herd", site.Grounded(entry["at"]));
    inekAnimasyonlar& herd = *field.Add<inekAnimasyonlar>();
    const AnimatorGraphPtr graph = CowGraph();
    // Seeded with the count, so a herd keeps its layout from run to run, and two herds of the same
    // count and spread are laid out alike.
    RandomStream random(entry["count"].IntOr(5));
    const float spread = entry["spread"].FloatOr(8);
    for (int i = 0; i < entry["count"].IntOr(5); ++i) {
        // The field is a square: with a spread of 8 m a cow in a corner stands up to 11.3 m from
        // the middle. Nothing keeps two cows apart.
        const Vec3 at{random.Range(-spread, spread), 0, random.Range(-spread, spread)};
        // The two lists are filled in step, so that entry i of each belongs to the same cow.
        herd.inekAnimators.push_back(AddCow(field, {at, Euler(0, random.Range(0.f, 360.f), 0)}, graph));
        herd.gecikmeSuresi.push_back(random.Range(0.f, 6.f));
    }
}

}  // namespace content
