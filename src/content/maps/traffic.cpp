#include "content/maps/map_plan.h"
#include "content/vehicles/ai_cars.h"
#include "content/vehicles/templates.h"
#include "control/ai/race_driver.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

constexpr float kWaypointSpacing = 4, kBrakingRoom = 22;  // metres
constexpr float kTurnSpeed = 5.5f, kRoundaboutSpeed = 7;  // m/s
constexpr float kDriftSpeed = 25;                         // m/s
const Vec3 kReach{400, 200, 400};                         // metres round a site at which its car appears

/// Waypoints along a line, their speed limit easing from `speed` down to `endSpeed` before its end.
void Follow(Torvik::AIPath& path, const Track& line, float speed, float endSpeed) {
    const int count = std::max(1, int(line.Length() / kWaypointSpacing));
    for (int i = 0; i < count; ++i) {
        const float along = line.Length() * i / count, left = line.Length() - along;
        path.Waypoints.push_back({path.Owner().AddChild("Waypoint", line.At(along)), 0, 0,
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

Ref<Torvik::AIPath> AddLane(Object& parent, const Streets& streets, const std::vector<int>& legs, bool looped) {
    const Ref<Object> lane = parent.AddChild("Lane");
    const auto path = lane->Add<Torvik::AIPath>();
    path->LoopedPath = looped;
    path->AIConfigAsset = Torvik::LoadAIConfig("commuter");
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Way& way = streets.ways[legs[i]];
        if (!looped && i + 1 == legs.size()) {
            Follow(*path, Track(way.Stretch(way.OuterLane())), way.speed, way.speed);
            break;
        }
        const Way& next = streets.ways[legs[(i + 1) % legs.size()]];
        const bool straightOn = Angle(way.line.Heading(way.end), next.line.Heading(next.begin)) < 30;
        const float through = streets.junctions[way.to].ring > 0 ? kRoundaboutSpeed
                              : straightOn                       ? way.speed
                                                                 : kTurnSpeed;
        Follow(*path, Track(way.Stretch(way.OuterLane())), way.speed, through);
        Follow(*path, Track(streets.Turn(way, way.OuterLane(), next, next.OuterLane(), kLaneWidth)), through, through);
    }
    return path;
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

}  // namespace

Ref<Object> AddTraffic(std::string_view name) {
    const MapPlan& plan = PlanNamed(name);
    return Instantiate("Traffic", [&](Object& root) {
        for (const DataNode& loop : plan.file["traffic"].Items())
            AddCars(root, AddLane(root, plan.streets, Legs(plan.streets, loop["through"]), true), loop["cars"].Items());
        AddStationedCars(root, plan);
    });
}

}  // namespace content
