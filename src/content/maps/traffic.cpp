#include "content/maps/map_plan.h"
#include "content/screens/panels.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/ai_cars.h"
#include "content/vehicles/templates.h"
#include "control/ai/race_driver.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "platform/ui/canvas.h"
#include "vehicle/ui/disappearing_text.h"
#include "world/props/start_lights.h"

namespace content {
namespace {

constexpr float kWaypointSpacing = 4, kBrakingRoom = 22;  // metres
constexpr float kTurnSpeed = 5.5f, kRoundaboutSpeed = 7;  // m/s
constexpr float kDriftSpeed = 25;                         // m/s
const Vec3 kReach{400, 200, 400};                         // metres round a site at which its car appears
constexpr float kFirstPlace = 6, kPlaceSpacing = 10;      // metres past the start line, and between racers

/// How the drivers of a lane go: their temperament, and on a race's lane their own speed and room to overtake.
struct LaneStyle {
    const char* drivers;
    float speed = 0;         ///< m/s on the straight; 0 keeps each way's own
    bool overtakes = false;  ///< into the other lanes of the way's direction
};

/// Waypoints along a line, their speed limit easing from `speed` down to `endSpeed` before its end.
void Follow(Torvik::AIPath& path, const Track& line, float speed, float endSpeed, float overtakeLeft = 0) {
    const int count = std::max(1, int(line.Length() / kWaypointSpacing));
    for (int i = 0; i < count; ++i) {
        const float along = line.Length() * i / count, left = line.Length() - along;
        path.Waypoints.push_back({path.Owner().AddChild("Waypoint", line.At(along)), overtakeLeft, 0,
                                  Lerp(endSpeed, speed, left / kBrakingRoom - 0.7f)});
    }
}

/// The ways between a loop's junctions, in turn.
std::vector<int> Legs(const Streets& streets, const DataNode& loop) {
    const std::vector<DataNode> stops = loop.Items();
    std::vector<int> legs;
    for (std::size_t i = 0; i < stops.size(); ++i)
        legs.push_back(int(&streets.WayBetween(stops[i], stops[(i + 1) % stops.size()]) - streets.ways.data()));
    return legs;
}

}  // namespace

namespace {

Ref<Torvik::AIPath> LaneThrough(Object& parent, const Streets& streets, const std::vector<int>& legs, bool looped,
                                LaneStyle style) {
    const Ref<Object> lane = parent.AddChild("Lane");
    const auto path = lane->Add<Torvik::AIPath>();
    path->LoopedPath = looped;
    path->AIConfigAsset = Torvik::LoadAIConfig(style.drivers);
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Way& way = streets.ways[legs[i]];
        const float speed = style.speed > 0 ? style.speed : way.speed;
        const float room = style.overtakes ? way.OuterLane() - kLaneWidth / 2 : 0;
        if (!looped && i + 1 == legs.size()) {
            Follow(*path, Track(way.Stretch(way.OuterLane())), speed, speed, room);
            break;
        }
        const Way& next = streets.ways[legs[(i + 1) % legs.size()]];
        const bool straightOn = Angle(way.line.Heading(way.end), next.line.Heading(next.begin)) < 30;
        const float through = streets.junctions[way.to].ring > 0 ? kRoundaboutSpeed : straightOn ? speed : kTurnSpeed;
        Follow(*path, Track(way.Stretch(way.OuterLane())), speed, through, room);
        Follow(*path, Track(streets.Turn(way, way.OuterLane(), next, next.OuterLane(), kLaneWidth)), through, through,
               straightOn ? room : 0);
    }
    return path;
}

}  // namespace

Ref<Torvik::AIPath> AddLane(Object& parent, const Streets& streets, const std::vector<int>& legs, bool looped) {
    return LaneThrough(parent, streets, legs, looped, {"commuter"});
}

namespace {

/// Spaces the loop's cars evenly round it.
void AddCars(Object& parent, const Ref<Torvik::AIPath>& path, const std::vector<DataNode>& cars) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::size_t place = path->Waypoints.size() * i / cars.size();
        const Vec3 here = path->Waypoints[place].position(), ahead = path->Waypoints[place + 1].position();
        const Ref<Object> car = parent.AddChild("Traffic car", here, LookRotation(ahead - here));
        BuildTrafficCar(*car, cars[i]["model"], cars[i]["colour"].Colour());
        car->Add<Torvik::RaceAIControl>()->AIPath = path;
    }
}

/// The cars that slide round a course of their own, and those that wait to give chase.
void AddStationedCars(Object& root, const MapPlan& plan) {
    for (const DataNode& drifter : plan.file["drifters"].Items()) {
        const std::vector<DataNode> round = drifter["round"].Items();
        if (round.size() != 2) drifter["round"].Fail("a figure of eight goes round two places");
        const Vec3 first = plan.OnPavement(round[0]), second = plan.OnPavement(round[1]);
        AddOutpost(root, "Drift course", Bounds::Around((first + second) / 2.f, kReach),
                   [drifter, first, second](Object& site) {
                       AddDrifter(site, drifter, first, second, drifter["speed"].FloatOr(kDriftSpeed));
                   });
    }
    for (const DataNode& pursuer : plan.file["pursuers"].Items()) {
        const Pose pose{plan.OnPavement(pursuer["at"]), Euler(0, pursuer["yaw"].FloatOr(0), 0)};
        AddOutpost(root, "Lookout", Bounds::Around(pose.position, kReach),
                   [pursuer, pose](Object& site) { AddPursuer(site, pursuer, pose); });
    }
}

/// Holds a race's drivers on the grid until the start lights over it turn green.
class RaceStart : public Component {
public:
    std::vector<Ref<Torvik::RaceAIControl>> drivers;

private:
    void Update() override {
        if (!lights)
            if (const Ref<Object> gantry = FindWithTag(kStartLightsTag)) lights = gantry->Get<YarisTabelasi>();
        if (!lights || !lights->Green()) return;
        for (const Ref<Torvik::RaceAIControl>& driver : drivers)
            if (driver) driver->SetEnabled(true);
        SetEnabled(false);
    }

    Ref<YarisTabelasi> lights;
};

/// Where the lane passes nearest to a point, facing its way.
Pose NearestOnLane(const Torvik::AIPath& lane, Vec3 point) {
    const auto& points = lane.Waypoints;
    const auto position = [](const Torvik::AIPath::WaypointData& waypoint) { return waypoint.position(); };
    const auto nearest = std::ranges::min_element(
        points, {}, [&](const auto& waypoint) { return Distance(waypoint.position(), point); });
    const auto next = std::next(nearest) == points.end() ? points.begin() : std::next(nearest);
    return {position(*nearest), LookRotation(position(*next) - position(*nearest))};
}

/// A stretch where racers take their boost, with chevrons across both lanes that point the way.
void AddBoostStretch(Object& root, Pose middle, float width) {
    constexpr float kLength = 60, kChance = 0.8f;
    const Pose centre{middle.position + middle.rotation * (kRight * -(width / 2 - kLaneWidth / 2)), middle.rotation};
    AddBoostZone(root, centre, {width, 4, kLength}, kChance);
    MeshBuilder paint;
    paint.Tint(Color::Hex(0xFF6A1F));
    for (float along = -kLength / 2; along < kLength / 2; along += 6)
        PaintChevron(paint, {centre.position + centre.rotation * (kForward * along), centre.rotation},
                     width / 2 - 0.6f);
    const auto renderer = AddMesh(*root.AddChild("Boost chevrons"), paint.Finish(), MakeMaterial({.depthBias = 2}));
    renderer->castShadows = false;
}

/// The race's name over its grid, which fades away once the first car has left the grid.
void AddBanner(Object& root, std::string_view name, Pose grid, float length) {
    constexpr float kWidth = 8;  // metres across the grid
    const Ref<Object> banner = root.AddChild("Banner", grid.position, grid.rotation);
    banner->Add<BoxCollider>(Vec3{kWidth, 3, length}, kUp * 1.5f)->isTrigger = true;
    const auto text = banner->Add<Torvik::DisappearingText>();
    text->Action = Torvik::DisappearingText::DisappearAction::OnExit;
    // Over the racing lane a little way past the grid, turned to the cars behind it.
    const Ref<Object> lettering = banner->AddChild("Lettering", {kLaneWidth / 2, 5, length / 2 + 10}, Euler(0, 180, 0));
    text->Text = AddLettering(*lettering, name, 3);
    text->Text->Owner().name = "Race banner";
    text->Text->Owner().Parent()->Get<WorldCanvas>()->drawDistance = 150;  // m: it is read from the back of the grid
}

/// A race of AI drivers round a loop of the roads: they line up past the start line and go on the start lights' green,
/// in the kerbside lane, free to overtake into the lanes beside it.
void AddRace(Object& root, const MapPlan& plan) {
    const DataNode race = plan.file["racers"];
    if (!race) return;
    const std::vector<int> legs = Legs(plan.streets, race["through"]);
    const Ref<Torvik::AIPath> lane =
        LaneThrough(root, plan.streets, legs, true, {"racer", race["speed"].Float(10, 80), true});
    const std::vector<DataNode> cars = race["cars"].Items();
    // In single file in the kerbside lane, past the start line ahead of the player's grid, so that none cuts across
    // another or the player as they go.
    const Pose& kerbside = plan.info.spawns[1];
    const float ahead = Distance(kerbside.position, plan.info.raceStart.position) + kFirstPlace;
    const Ref<RaceStart> start = root.AddChild("Race start")->Add<RaceStart>();
    for (std::size_t place = 0; place < cars.size(); ++place) {
        const Vec3 onGrid = kerbside.position + kerbside.rotation * kForward * (ahead + kPlaceSpacing * place);
        const Ref<Torvik::RaceAIControl> driver =
            AddAiCar(root, cars[place], {onGrid, kerbside.rotation})->Add<Torvik::RaceAIControl>();
        driver->AIPath = lane;
        driver->SetEnabled(false);
        start->drivers.push_back(driver);
    }
    const float width = plan.streets.ways[legs.front()].OuterLane() + kLaneWidth / 2;  // the lanes of its direction
    const float gridLength = kPlaceSpacing * static_cast<float>(cars.size());
    const Vec3 gridMiddle =
        kerbside.position + kerbside.rotation * (kForward * (ahead + gridLength / 2 - kPlaceSpacing / 2) +
                                                 kRight * -(width / 2 - kLaneWidth / 2));
    AddBanner(root, race["name"].String(), {gridMiddle, kerbside.rotation}, gridLength);
    for (const DataNode& stretch : race["boosts"].Items())
        AddBoostStretch(root, NearestOnLane(*lane, plan.OnPavement(stretch)), width);
}

}  // namespace

Ref<Object> AddTraffic(std::string_view name) {
    const MapPlan& plan = PlanNamed(name);
    return Instantiate("Traffic", [&](Object& root) {
        for (const DataNode& loop : plan.file["traffic"].Items())
            AddCars(root, AddLane(root, plan.streets, Legs(plan.streets, loop["through"]), true), loop["cars"].Items());
        AddStationedCars(root, plan);
        AddRace(root, plan);
    });
}

}  // namespace content
