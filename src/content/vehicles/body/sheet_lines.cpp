// Joining the loose edges of a sheet into lines.

#include "content/vehicles/body/sheet.h"

namespace content {
namespace {

constexpr float kJoinDistance = 0.002f;
constexpr float kStraightEnough = 0.0006f;
constexpr float kLongestSpan = 0.3f;  ///< so that trim follows a dent

/// Removes and gives the edge whose `end` is nearest to `point`, if any is near enough to join it.
std::optional<Sheet::Edge> TakeJoining(std::vector<Sheet::Edge>& edges, SkinPoint Sheet::Edge::*end, Vec3 point) {
    // The gap is squared, hence the squared limit below.
    const auto gap = [&](const Sheet::Edge& edge) { return SquaredLength((edge.*end).position - point); };
    const auto nearest = std::ranges::min_element(edges, {}, gap);
    // The test for the end comes first, since an empty list has no nearest edge to measure.
    if (nearest == edges.end() || gap(*nearest) > Square(kJoinDistance)) return {};
    // Copied out before the last edge overwrites its slot. The order of the edges left over does
    // not matter.
    const Sheet::Edge edge = *nearest;
    *nearest = edges.back();
    edges.pop_back();
    return edge;
}

bool AddsNothing(Vec3 before, Vec3 point, Vec3 after) {
    if (Distance(before, point) < kJoinDistance) return true;
    // A point 0.0005 off the chord goes if its neighbours are 0.2 apart, but stays if they are 0.4
    // apart.
    const float aside = Length(Cross(point - before, Normalized(after - before)));
    return aside < kStraightEnough && Distance(before, after) < kLongestSpan;
}

SkinLine Simplified(const std::vector<SkinPoint>& points) {
    SkinLine line{{points.front()}, Distance(points.front().position, points.back().position) < kJoinDistance};
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        if (!AddsNothing(line.points.back().position, points[i].position, points[i + 1].position))
            line.points.push_back(points[i]);
    // A last point that crowds the end gives way to it. In a closed line the end repeats the start
    // and is left out too.
    if (Distance(line.points.back().position, points.back().position) < kJoinDistance) line.points.pop_back();
    if (!line.closed) line.points.push_back(points.back());
    return line;
}

// Takes any edge, then extends the line forwards and afterwards backwards until nothing joins. The
// list is a copy because joining uses it up.
std::vector<SkinLine> Join(std::vector<Sheet::Edge> edges) {
    std::vector<SkinLine> lines;
    while (!edges.empty()) {
        std::vector points{edges.back().from, edges.back().to};
        // Removed at once, so that the edge cannot join itself.
        edges.pop_back();
        while (auto next = TakeJoining(edges, &Sheet::Edge::from, points.back().position)) points.push_back(next->to);
        while (auto last = TakeJoining(edges, &Sheet::Edge::to, points.front().position))
            points.insert(points.begin(), last->from);
        // Loops smaller than the join distance shrink to nothing here and are dropped.
        if (SkinLine line = Simplified(points); line.points.size() >= 2) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

Path SkinLine::Positions() const {
    Path path;
    for (const SkinPoint& point : points) path.push_back(point.position);
    return path;
}

std::vector<SkinLine> Sheet::Border() const { return Join(edges); }

std::vector<SkinLine> Sheet::Cuts() const {
    std::vector<Edge> fresh;
    std::ranges::copy_if(edges, std::back_inserter(fresh), &Edge::fresh);
    return Join(std::move(fresh));
}

}  // namespace content
