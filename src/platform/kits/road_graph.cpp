/*
 * Measures positions along polyline tracks and finds the shortest way over a graph of them. Route
 * snaps start and goal to their nearest links, has SignpostsTo work out each junction's distance
 * to the goal, then follows the signposts link by link. Places on a link are given in metres from
 * its `from` end.
 */
#include "platform/kits/road_graph.h"

namespace platform {
namespace {

/// For each junction, how far the goal is and which link leads there.
struct Signpost {
    float distance = kInfinity;
    int link = -1;
};

std::vector<Signpost> SignpostsTo(const RoadGraph& graph, RoadGraph::Place goal) {
    std::vector<Signpost> posts(graph.junctionCount);
    const RoadGraph::Link& last = graph.links[goal.link];
    posts[last.from] = {goal.along, goal.link};
    posts[last.to] = {last.line.Length() - goal.along, goal.link};
    // Sweeps all links in both directions until no distance shrinks. Junctions that cannot reach
    // the goal keep an infinite distance and link -1, which Route checks.
    for (bool improved = true; improved;) {
        improved = false;
        for (int index = 0; const RoadGraph::Link& link : graph.links) {
            for (const auto& [here, next] : {std::pair{link.from, link.to}, {link.to, link.from}}) {
                const float distance = posts[next].distance + link.line.Length();
                if (index == goal.link || distance >= posts[here].distance) continue;
                posts[here] = {distance, index};
                improved = true;
            }
            ++index;
        }
    }
    return posts;
}

}  // namespace

Track::Track(std::vector<Vec3> corners) : points(std::move(corners)), distances{0} {
    for (std::size_t i = 1; i < points.size(); ++i) distances.push_back(Length() + Distance(points[i - 1], points[i]));
}

Vec3 Track::At(float distance, float aside) const {
    // Leaving the first and last totals out of the search keeps `end` on a real segment, even for
    // distances beyond the track. The track needs at least two points.
    const auto end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const Vec3 point = Lerp(points[end - 1], points[end], InverseLerp(distances[end - 1], distances[end], distance));
    return aside == 0 ? point : point + Normalized(Cross(kUp, Heading(distance))) * aside;
}

Vec3 Track::Heading(float distance) const {
    // Keeps the two samples on either side of a point on the track, so a distance far past an end
    // still gives a direction.
    distance = Clamp(distance, 0, Length());
    return Normalized(At(distance + 1) - At(distance - 1));
}

float Track::Nearest(Vec3 point) const {
    float best = 0, least = kInfinity;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 step = points[i] - points[i - 1];
        // The floor avoids dividing by zero where two corners coincide.
        const float share = Clamp01(Dot(point - points[i - 1], step) / std::max(SquaredLength(step), 1e-6f));
        const float gap = SquaredLength(points[i - 1] + step * share - point);
        if (gap >= least) continue;
        least = gap;
        best = Lerp(distances[i - 1], distances[i], share);
    }
    return best;
}

std::vector<Vec3> Track::Between(float from, float to, float aside) const {
    // On a 100 m track, 80 to 30 becomes 20 to 70 on the reversed one. The offset thus keeps its
    // side relative to the direction of travel.
    if (to < from) return Reversed().Between(std::max(Length() - from, 0.f), std::max(Length() - to, 0.f), aside);
    constexpr float kShortestPiece = 0.5f;
    std::vector<Vec3> stretch{At(from, aside)};
    for (float distance : distances)
        if (distance > from + kShortestPiece && distance < to - kShortestPiece) stretch.push_back(At(distance, aside));
    stretch.push_back(At(to, aside));
    return stretch;
}

RoadGraph::Place RoadGraph::Nearest(Vec3 point) const {
    Place best;
    for (int index = 0; index < std::ssize(links); ++index) {
        const float along = links[index].line.Nearest(point), gap = Distance(links[index].line.At(along), point);
        if (gap < best.gap) best = {index, along, gap};
    }
    return best;
}

std::vector<Vec3> RoadGraph::Route(Vec3 start, Vec3 goal) const {
    Place here = Nearest(start);
    const Place end = Nearest(goal);
    if (here.link < 0 || end.link < 0) return {};
    const std::vector<Signpost> posts = SignpostsTo(*this, end);
    std::vector<Vec3> route;
    const auto follow = [&](float to) {
        // Neighbouring links share a junction point, which is added once.
        for (Vec3 point : links[here.link].line.Between(here.along, to))
            if (route.empty() || Distance(route.back(), point) > 0.01f) route.push_back(point);
    };
    while (here.link != end.link) {
        const Link& link = links[here.link];
        const float back = here.along + posts[link.from].distance;
        const bool onward = link.line.Length() - here.along + posts[link.to].distance < back;
        // Only the first link offers a choice of direction. With 30 of 100 m behind, and 50 m to
        // go from `from` or 20 from `to`, turning back costs 80 against 90 and wins. Later links
        // are entered at one end and crossed to the other.
        const int junction = route.empty() ? (onward ? link.to : link.from) : (here.along == 0 ? link.to : link.from);
        const int next = posts[junction].link;
        if (next < 0) return {};
        // This reads `here` by reference, so it must run before `here` moves to the next link.
        follow(junction == link.to ? link.line.Length() : 0);
        here = {next, links[next].from == junction ? 0 : links[next].line.Length()};
    }
    follow(end.along);
    // The route begins at the road point nearest the start, but ends at the goal itself, even off
    // the road.
    route.push_back(goal);
    return route;
}

}  // namespace platform
