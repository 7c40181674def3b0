/*
 * Builds a small railway from one entry: a track, an engine that a `Shuttle` moves along it, and
 * carriages that each follow the vehicle in front through a `TrailerFollower`. Only the engine has
 * a timetable; the carriages take their movement from the hitches ahead of them. Every vehicle is
 * placed by its centre, measured from `first`.
 */
#include "content/maps/props.h"
#include "content/maps/sights.h"
#include "content/shapes/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "world/props/trailer_follower.h"

namespace content {
namespace {

/// Runs its object to and fro between two points without turning, easing at each end and resting there.
class Shuttle : public Component {
public:
    Vec3 from, to;
    float speed = 3.5f;  ///< m/s at full pace
    float rest = 6;      ///< seconds at each end

private:
    void Update() override {
        const float run = 1.5f * Distance(from, to) / speed;  // a smooth step peaks at 1.5 times its mean pace
        // One cycle is rest, run, rest, run. Over 70 m at 3.5 m/s a run takes 30 s, so the object
        // leaves at 6 s, arrives at 36, turns back at 42 and is home at 72. The clock alone gives
        // the place, so no error builds up.
        const float t = std::fmod(static_cast<float>(Time().now), 2 * (run + rest));
        const float going = InverseLerp(rest, rest + run, t), coming = InverseLerp(2 * rest + run, 2 * (rest + run), t);
        const auto smooth = [](float x) { return x * x * (3 - 2 * x); };
        // Both phases must stay within 0 to 1. At `to` they are 1 and 0; on the way back the
        // second takes away what the first gave.
        Owner().SetPosition(Lerp(from, to, smooth(going) - smooth(coming)));
    }
};

// Built along local z from 0 to `length`, so its parent must stand at `from` and face `to`.
MeshPtr Track(float length) {
    MeshBuilder track;
    track.Tint(Color::Hex(0x8A6A48));
    for (float z = 0.3f; z < length; z += 0.75f) track.Box({0, 0.05f, z}, {1.9f, 0.1f, 0.26f});
    track.Tint(Color::Hex(0x9AA2AA));
    for (float x : {-0.7f, 0.7f}) track.Box({x, 0.16f, length / 2}, {0.1f, 0.12f, length});
    track.Tint(Color::Hex(0xD8402C));
    for (float z : {0.f, length}) track.Box({0, 0.5f, z}, {2.0f, 0.5f, 0.3f});
    return track.Finish();
}

}  // namespace

void AddParkRailway(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    const Vec3 from = plan.OnPavement(entry["from"]), to = plan.OnPavement(entry["to"]);
    const Quat heading = LookRotation(to - from);
    const int carriages = entry["carriages"].IntOr(2);
    constexpr float kEngine = 3.8f, kCarriage = 3.4f, kGap = 1.3f;  // metres
    const float train = kEngine + carriages * (kCarriage + kGap);
    Object& railway = *root.AddChild("Park railway", from, heading);
    AddMesh(railway, Track(Distance(from, to)), MakeMaterial({.smoothness = 0.3f}));

    const Vec3 onRails = kUp * 0.18f;
    // Two carriages make a train of 13.2 m, so the engine's centre starts 11.7 m along and the
    // last tail is 0.4 m from the start. The track must exceed the train by more than 0.8 m, or
    // `last` would not lie ahead of `first`.
    const Vec3 first = from + onRails + heading * Vec3{0, 0, train - kEngine / 2 + 0.4f};
    const Vec3 last = to + onRails - heading * Vec3{0, 0, kEngine / 2 + 0.4f};
    const Ref<MeshRenderer> engine = AddProp(root, catalogue, "park_engine", first);
    engine->Owner().SetRotation(heading);
    Shuttle& shuttle = *engine->Owner().Add<Shuttle>();
    shuttle.from = first;
    shuttle.to = last;
    Ref<Object> ahead = &engine->Owner();
    float back = kEngine / 2;
    for (int i = 0; i < carriages; ++i) {
        // A child of the vehicle ahead, so it moves with that one's tail: 1.9 m behind the
        // engine's centre, 1.7 m behind a carriage's.
        const Ref<Object> hitch = ahead->AddChild("Hitch", {0, 0, -back});
        const Ref<MeshRenderer> carriage =
            AddProp(root, catalogue, "park_carriage",
                    first - heading * Vec3{0, 0, kEngine / 2 + kGap + kCarriage / 2 + i * (kCarriage + kGap)});
        carriage->Owner().SetRotation(heading);
        TrailerFollower& follower = *carriage->Owner().Add<TrailerFollower>();
        follower.truck = ahead;
        follower.pivotPoint = hitch;
        follower.followSpeed = 8;
        ahead = &carriage->Owner();
        back = kCarriage / 2;
    }
}

}  // namespace content
