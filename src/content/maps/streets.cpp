/*
 * Works a road network out of a map's description. Points that roads share become junctions, and
 * roads are cut there into ways, stored in pairs so that `index ^ 1` is the same stretch driven
 * the other way. The constructor's order matters: junctions must exist before roads are cut, and
 * the ways before their exits are sorted. That sorting sets the trimmed ends and right turns from
 * which the blocks are traced.
 */
#include "content/maps/streets.h"

#include <map>
#include <utility>

namespace content {
namespace {

constexpr float kCornerRadius = 8, kShortestRoad = 12;

/// A curve that leaves one point and reaches another in those directions; a straight one is just its ends.
Path Bend(Vec3 from, Vec3 leaving, Vec3 to, Vec3 arriving, float pieceLength) {
    const float span = Distance(from, to);
    if (Angle(leaving, to - from) + Angle(arriving, to - from) < 0.5f) return {from, to};
    const Vec3 a = from + leaving * span * 0.38f, b = to - arriving * span * 0.38f;
    const int pieces = std::max(3, int(span / pieceLength));
    Path path;
    for (int i = 0; i <= pieces; ++i) {
        const float t = float(i) / pieces, s = 1 - t;
        path.push_back(s * s * s * from + 3 * s * t * (s * a + t * b) + t * t * t * to);
    }
    return path;
}

void Extend(Path& path, const Path& more) {
    for (Vec3 point : more)
        if (path.empty() || Distance(path.back(), point) > 0.05f) path.push_back(point);
}

int JunctionNamed(const Streets& streets, const std::string& name) {
    const auto found = std::ranges::find(streets.junctions, name, &Junction::name);
    return found == streets.junctions.end() ? -1 : int(found - streets.junctions.begin());
}

/// A point is a junction when two roads name it; any other only shapes its road.
void FindJunctions(Streets& streets, const DataNode& map) {
    std::map<std::string, int> visits;
    for (const DataNode& road : map["roads"].Items()) {
        for (const DataNode& stop : road["through"].Items()) {
            const std::string name = stop.String();
            if (!map["points"][name]) stop.Fail("no such point");
            // Testing for exactly 2 enters a junction once, however many roads pass. A loop that
            // names its first point again makes two visits, so it has a junction of its own.
            if (++visits[name] == 2)
                streets.junctions.push_back({name, map["points"][name].Vector3(), map["roundabouts"][name].FloatOr(0)});
        }
    }
}

void AddRoad(Streets& streets, const DataNode& road, const DataNode& map) {
    const std::vector<DataNode> stops = road["through"].Items();
    const int last = int(stops.size()) - 1;
    if (last < 1) road.Fail("a road needs two points");
    for (const DataNode& end : {stops.front(), stops.back()})
        if (JunctionNamed(streets, end.String()) < 0) end.Fail("the road dangles: no other road meets it here");

    const bool loop = stops.front().String() == stops.back().String();
    // On a loop A B C A `last` is 3 and the index wraps, so at(-1) is C and at(4) is B. An open
    // road clamps instead, so its end headings point along the first and last pieces.
    const auto at = [&](int i) {
        return map["points"][stops[loop ? (i + last) % last : std::clamp(i, 0, last)].String()].Vector3();
    };
    // Parallel to the line between the neighbouring points, so that the curves on either side of a
    // point share a direction and the road has no kink.
    const auto heading = [&](int i) { return Normalized(at(i + 1) - at(i - 1)); };
    Way way{.to = JunctionNamed(streets, stops[0].String()),
            .lanes = road["lanes"].Int(1, 3),
            .speed = road["speed"].FloatOr(11),
            .trees = road["trees"].StringOr("")};
    const std::string rails = road["rails"].StringOr("");
    if (!rails.empty() && rails != "left" && rails != "right" && rails != "both")
        road["rails"].Fail("rails run on the left, the right or both");
    Path line;
    for (int i = 1; i <= last; ++i) {
        Extend(line, Bend(at(i - 1), heading(i - 1), at(i), heading(i), 9));
        const int junction = JunctionNamed(streets, stops[i].String());
        if (junction < 0) continue;
        if (line.size() < 2 || Track(line).Length() < 4 * kShortestRoad) stops[i].Fail("too near the junction before");
        // `to` holds the junction reached before, so it moves into `from`, and the emptied line
        // starts afresh from here.
        way.from = std::exchange(way.to, junction);
        way.line = Track(std::exchange(line, {}));
        way.railed = rails == "right" || rails == "both";
        streets.graph.links.push_back({way.from, way.to, way.line});
        streets.ways.push_back(way);
        Way& back = streets.ways.emplace_back(way);
        std::swap(back.from, back.to);
        back.line = way.line.Reversed();
        back.railed = rails == "left" || rails == "both";
    }
}

/// How far along a way its kerb comes clear of a neighbouring road.
float Clearance(const Way& way, const Way& neighbour) {
    // Finds where the two kerbs cross and adds the corner radius: one-lane ways at a right angle
    // have half widths of 4.6 m, giving 4.6 / 1 + 8 = 12.6 m. Angles under 30 degrees count as 30,
    // and nearly straight pairs return early, since the sine in the divisor would run towards
    // zero.
    const float angle = Radians(Clamp(Angle(way.line.Heading(0), neighbour.line.Heading(0)), 30, 180));
    if (angle > Radians(150)) return kCornerRadius;
    return (neighbour.HalfWidth() + way.HalfWidth() * std::cos(angle)) / std::sin(angle) + kCornerRadius;
}

void JoinWays(std::vector<Way>& ways, Junction& junction) {
    std::ranges::sort(junction.exits, {}, [&](int way) { return YawOf(ways[way].line.Heading(0)); });
    const std::size_t count = junction.exits.size();
    for (std::size_t i = 0; i < count; ++i) {
        Way &out = ways[junction.exits[i]], &in = ways[junction.exits[i] ^ 1];
        // Exits are sorted clockwise, so the right turn for traffic coming in by exit i is exit i
        // - 1. With exits at yaw -90, 0, 90 and 180, whoever comes in by 90 drives towards -90 and
        // has 0 on the right.
        in.rightTurn = junction.exits[(i + count - 1) % count];
        out.begin = std::max({Clearance(out, ways[in.rightTurn]), Clearance(out, ways[junction.exits[(i + 1) % count]]),
                              junction.ring + kCornerRadius});
        in.end = in.line.Length() - out.begin;
    }
}

void TraceBlocks(Streets& streets) {
    std::vector<bool> traced(streets.ways.size());
    for (int first = 0; first < std::ssize(traced); ++first) {
        if (traced[first]) continue;
        Block& block = streets.blocks.emplace_back();
        // Each way is the right turn of exactly one way, so the walk can end only back at `first`.
        for (int index = first; !traced[index]; index = streets.ways[index].rightTurn) {
            const Way& way = streets.ways[index];
            traced[index] = true;
            block.ways.push_back(index);
            Extend(block.kerb, way.Stretch(way.HalfWidth()));
            Extend(block.kerb, streets.Corner(way));
        }
        block.kerb.pop_back();
        Outline plan;
        for (Vec3 point : block.kerb) plan.push_back({point.x, point.z});
        // Ground kept on the right is circled clockwise, but the country outside is circled the
        // other way, which the sign of the area reveals.
        block.outside = SignedArea(plan) > 0;
    }
}

}  // namespace

Vec3 GroundPoint(const DataNode& entry, float height) { return {entry.Vector2().x, height, entry.Vector2().y}; }

float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Path Block::Inset(float distance, float lift) const {
    Outline plan;
    for (Vec3 point : kerb) plan.push_back({point.x, point.z});
    // Heights are taken from the kerb by index, so the flat inset must keep one point per kerb
    // corner, in the same order.
    Path inset;
    for (Vec2 point : content::Inset(plan, outside ? -distance : distance))
        inset.push_back({point.x, kerb[inset.size()].y + lift, point.y});
    return inset;
}

bool Block::Encloses(Vec3 point) const {
    bool inside = false;
    for (Vec3 a = kerb.back(); Vec3 b : kerb) {
        // Counts the edges crossed by a ray towards positive x; an odd number means inside. Edges
        // of constant z fail the first test, so the divisor is never zero.
        if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z))
            inside = !inside;
        a = b;
    }
    return inside;
}

float Block::HeightAt(Vec3 point) const {
    float weights = 0, height = 0;
    for (Vec3 corner : kerb) {
        // The added 1 keeps the weight finite at a corner. With corners 0 and 3 m away at heights
        // 0 and 1.1, the weights are 1 and 0.1 and the result is 0.1.
        const float weight = 1 / (Square(Length(ProjectOnPlane(corner - point, kUp))) + 1);
        weights += weight;
        height += weight * corner.y;
    }
    return height / weights;
}

Streets::Streets(const DataNode& map) {
    FindJunctions(*this, map);
    for (const DataNode& road : map["roads"].Items()) AddRoad(*this, road, map);
    graph.junctionCount = int(junctions.size());
    for (int index = 0; index < std::ssize(ways); ++index) junctions[ways[index].from].exits.push_back(index);
    for (Junction& junction : junctions) JoinWays(ways, junction);
    for (const Way& way : ways)
        if (way.end - way.begin < kShortestRoad)
            map["points"][junctions[way.to].name].Fail("too near " + junctions[way.from].name);
    TraceBlocks(*this);
    // Separate networks each have an outer edge, so two of them would give two outside blocks.
    // Outside() also relies on there being one to find.
    if (std::ranges::count(blocks, true, &Block::outside) != 1) map["roads"].Fail("the roads are not one network");
}

Path Streets::Turn(const Way& in, float inAside, const Way& out, float outAside, float inside) const {
    constexpr float kPiece = 2;
    const Junction& junction = junctions[in.to];
    const Vec3 from = in.line.At(in.end, inAside), leaving = in.line.Heading(in.end);
    const Vec3 to = out.line.At(out.begin, outAside), arriving = out.line.Heading(out.begin);
    if (junction.ring == 0) return Bend(from, leaving, to, arriving, kPiece);

    const float radius = junction.ring - inside;
    const auto margin = [&](float aside) { return Degrees(std::asin(Clamp01((aside + kCornerRadius) / radius))); };
    const auto circle = [&](float yaw) { return junction.position + Euler(0, yaw, 0) * kForward * radius; };
    const auto tangent = [](float yaw) { return Euler(0, yaw, 0) * -kRight; };
    const float first = YawOf(-leaving) - margin(inAside);
    const float last = YawOf(-leaving) - Wrap(YawOf(-leaving) - YawOf(arriving), 360) + margin(outAside);
    Path path = Bend(from, leaving, circle(first), tangent(first), kPiece);
    // Stopping 3 degrees short avoids a tiny last piece. For a near exit, where `last` lies above
    // `first`, no points are added and the two bends join directly.
    for (float yaw = first - 6; yaw > last + 3; yaw -= 6) path.push_back(circle(yaw));
    Extend(path, Bend(circle(last), tangent(last), to, arriving, kPiece));
    return path;
}

Path Streets::Corner(const Way& in) const {
    const Way& out = ways[in.rightTurn];
    return Turn(in, in.HalfWidth(), out, out.HalfWidth(), 0);
}

const Way& Streets::WayBetween(const DataNode& from, const DataNode& to) const {
    for (const Way& way : ways)
        if (junctions[way.from].name == from.String() && junctions[way.to].name == to.String()) return way;
    to.Fail("no road leads straight here from " + from.String());
}

const Block& Streets::Outside() const { return *std::ranges::find(blocks, true, &Block::outside); }

}  // namespace content
