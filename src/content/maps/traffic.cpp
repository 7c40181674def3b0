#include "content/maps/map_plan.h"
#include "content/vehicles/templates.h"
#include "control/ai/race_driver.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

constexpr float kWaypointSpacing = 4, kBrakingRoom = 22;  // metres
constexpr float kTurnSpeed = 5.5f, kRoundaboutSpeed = 7;  // m/s

/// The kerbside lane round a loop of junctions, with a lower speed limit into and through each turn.
Ref<Torvik::AIPath> AddLane(Object& parent, const Streets& streets, const DataNode& loop) {
    const Ref<Object> lane = parent.AddChild("Lane");
    const auto path = lane->Add<Torvik::AIPath>();
    path->AIConfigAsset = Torvik::LoadAIConfig("commuter");
    const auto follow = [&](const Track& line, float speed, float endSpeed) {
        const int count = std::max(1, int(line.Length() / kWaypointSpacing));
        for (int i = 0; i < count; ++i) {
            const float along = line.Length() * i / count, left = line.Length() - along;
            path->Waypoints.push_back(
                {lane->AddChild("Waypoint", line.At(along)), 0, 0, Lerp(endSpeed, speed, left / kBrakingRoom - 0.7f)});
        }
    };
    const std::vector<DataNode> stops = loop.Items();
    const auto leg = [&](std::size_t i) -> const Way& {
        return streets.WayBetween(stops[i % stops.size()], stops[(i + 1) % stops.size()]);
    };
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Way &way = leg(i), &next = leg(i + 1);
        const bool straightOn = Angle(way.line.Heading(way.end), next.line.Heading(next.begin)) < 30;
        const float through = streets.junctions[way.to].ring > 0 ? kRoundaboutSpeed
                              : straightOn                       ? way.speed
                                                                 : kTurnSpeed;
        follow(Track(way.Stretch(way.OuterLane())), way.speed, through);
        follow(Track(streets.Turn(way, way.OuterLane(), next, next.OuterLane(), kLaneWidth)), through, through);
    }
    return path;
}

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

}  // namespace

Ref<Object> AddTraffic(std::string_view name) {
    const MapPlan& plan = PlanNamed(name);
    return Instantiate("Traffic", [&](Object& root) {
        for (const DataNode& loop : plan.file["traffic"].Items())
            AddCars(root, AddLane(root, plan.streets, loop["through"]), loop["cars"].Items());
    });
}

}  // namespace content
