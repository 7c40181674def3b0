/*
 * Turns waypoints into a route that can be sampled by distance. On waking, a path joins the shared
 * list and caches its points with their running distances along straight segments. A query then
 * finds the segment by binary search and blends the values of its two ends, while the position
 * follows a curve through the points.
 */
#include "control/ai/ai_path.h"

namespace Torvik {

void AIPath::Awake() {
    // The list is static, so null entries go first; with them it would not look empty and
    // FirstPath would not be replaced.
    std::erase(AIPaths, nullptr);
    if (AIPaths.empty()) FirstPath = this;
    AIPaths.push_back(this);

    if (Waypoints.size() >= 2) CacheRoute();
    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
}

void AIPath::CacheRoute() {
    for (const WaypointData& waypoint : Waypoints) Points.push_back(waypoint.position());
    if (LoopedPath) Points.push_back(Points.front());
    Distances = {0};
    for (std::size_t i = 1; i < Points.size(); ++i) Distances.push_back(Length() + Distance(Points[i - 1], Points[i]));
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = GetRoutePosition(dist);
    point.Direction = Normalized(GetRoutePosition(dist + 0.1f).Position - point.Position);
    return point;
}

AIPath::RoutePoint AIPath::GetRoutePosition(float dist) const {
    if (Points.empty()) return {};
    dist = LoopedPath ? Wrap(dist, Length()) : Clamp(dist, 0, Length());
    // Leaving the last distance out of the search keeps `end` valid at the very end. With
    // distances 0, 10, 25, a `dist` of 25 gives `end` 2 and a share of 1.
    const int end =
        static_cast<int>(std::upper_bound(Distances.begin(), Distances.end() - 1, dist) - Distances.begin());
    const float share = InverseLerp(Distances[end - 1], Distances[end], dist);

    const int count = static_cast<int>(Waypoints.size());
    // In a loop of three waypoints the closing segment has `end` 3, which wraps to waypoint 0. An
    // open path repeats its end points instead.
    const auto at = [&](int offset) {
        return LoopedPath ? (end + offset + count) % count : std::clamp(end + offset, 0, count - 1);
    };
    const WaypointData &from = Waypoints[at(-1)], &to = Waypoints[at(0)];
    return {.Position = CatmullRom(Points[at(-2)], Points[at(-1)], Points[at(0)], Points[at(1)], share),
            .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, share),
            .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, share),
            .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, share)};
}

// Yields p1 at i = 0 and p2 at i = 1; p0 and p3 only bend the curve between.
Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    // Relative to p1, so that precision does not fall with the distance from the origin.
    const Vec3 before = p0 - p1, next = p2 - p1, after = p3 - p1;
    return p1 +
           0.5f * i * (next - before + i * (2.f * before + 4.f * next - after + i * (after - before - 3.f * next)));
}

}  // namespace Torvik
