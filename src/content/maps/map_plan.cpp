/*
 * Turns a world's data file into checked poses, bounds and lists that can be read before any
 * geometry exists. Race, fare, gift and delivery entries go through Beside, which finds the
 * nearest link, picks the direction of travel that has the entry on its right, and fails an entry
 * too far off the road. The streets have to be read first, as the later readers measure against
 * them, and the results collect in `info`.
 */
#include "content/maps/map_plan.h"

namespace content {
namespace {

constexpr int kSpawnCount = 10;
constexpr float kGridRow = 13, kResetSpacing = 30;  // metres
constexpr float kYardReach = 45;                    ///< from a road's centre

/// A place on the way that runs past an [x, z] entry and has it on its right.
struct Kerbside {
    // A reference, so a Kerbside must not outlive the streets that its way belongs to.
    const Way& way;
    float along;

    Pose PoseAt(float aside, float ahead = 0) const { return way.line.PoseAt(along + ahead, aside); }
};

Kerbside Beside(const MapPlan& plan, const DataNode& entry, float beyondKerb = kPavementWidth) {
    const Vec3 point = plan.OnPavement(entry);
    const RoadGraph::Place place = plan.streets.graph.Nearest(point);
    // A link has two ways, one for each direction, at 2 * link and 2 * link + 1. Link 3 has ways 6
    // and 7, and a place 30 m along a 100 m way is 70 m along the opposite one.
    const Way& way = plan.streets.ways[2 * place.link];
    if (place.gap > way.HalfWidth() + beyondKerb) entry.Fail("off the road network");
    // Up cross heading points to the right of travel, so zero or more keeps the forward way, and
    // an entry on the left takes the opposite one.
    if (Dot(point - way.line.At(place.along), Cross(kUp, way.line.Heading(place.along))) >= 0)
        return {way, place.along};
    return {plan.streets.ways[2 * place.link + 1], way.line.Length() - place.along};
}

Pose InLane(const Kerbside& place) { return place.PoseAt(place.way.OuterLane()); }

TaxiFare ReadFare(const MapPlan& plan, const DataNode& entry) {
    const Kerbside stop = Beside(plan, entry["from"]);
    const Pose pavement = stop.PoseAt(stop.way.HalfWidth() + 1.5f);
    return {InLane(stop),
            InLane(Beside(plan, entry["to"])),
            {pavement.position + kUp * kKerbHeight, pavement.rotation * Euler(0, -90, 0)}};
}

Pose ReadYard(const MapPlan& plan, const DataNode& entry) {
    const Vec3 place = plan.OnPavement(entry);
    const auto open = [&](const Block& block) {
        return !block.outside && block.Encloses(place) && plan.GroundsOf(block);
    };
    if (std::ranges::none_of(plan.streets.blocks, open)) entry.Fail("off the road network: a yard needs open grounds");
    return {place, Beside(plan, entry, kYardReach).PoseAt(0).rotation};
}

void ReadRace(MapPlan& plan, const DataNode& race) {
    const Kerbside start = Beside(plan, race["start"]);
    // The last row stands 13 * 4.6 = 59.8 m behind the start, so the 65 m asked for here keeps the
    // whole grid on the way.
    if (start.way.lanes < 2 || start.along - start.way.begin < kGridRow * kSpawnCount / 2)
        race["start"].Fail("the grid needs two lanes and a long run behind it");
    plan.info.raceStart = start.PoseAt(0);
    plan.info.raceFinish = Beside(plan, race["finish"]).PoseAt(0);
    // Places 0 and 1 share the first row, 7.8 m back, in the first and second lane from the
    // centre. The integer division puts places 8 and 9 in the fifth row.
    for (int place = 0; place < kSpawnCount; ++place)
        plan.info.spawns.push_back(start.PoseAt((place % 2 + 0.5f) * kLaneWidth, -kGridRow * (place / 2 + 0.6f)));
}

std::vector<Pose> ResetsOf(const Streets& streets) {
    std::vector<Pose> resets;
    for (const Way& way : streets.ways)
        for (float along = way.begin + 5; along < way.end; along += kResetSpacing)
            resets.push_back(InLane({way, along}));
    return resets;
}

Bounds BoundsOf(const Streets& streets) {
    Bounds bounds;
    for (Vec3 point : streets.Outside().kerb) bounds.Encapsulate(point);
    for (const Junction& junction : streets.junctions) bounds.Encapsulate(junction.position);
    const float side = std::max(bounds.Size().x, bounds.Size().z);
    return Bounds::Around(bounds.Center(), {side, bounds.Size().y, side}).Grown(60);
}

}  // namespace

// `file` is declared before `streets`, so it already holds the moved description when the streets
// are read from it.
MapPlan::MapPlan(DataNode description) : file(std::move(description)), streets(file) {
    info.environment = file["environment"].String();
    info.haze = file["haze"].FloatOr(info.haze);
    info.bounds = BoundsOf(streets);
    info.roads = streets.graph;
    info.resets = ResetsOf(streets);
    ReadRace(*this, file["race"]);
    for (const DataNode& gift : file["gifts"].Items()) {
        // Called for its check alone: a gift more than 45 m beyond the kerb fails here, and the
        // result is dropped.
        Beside(*this, gift, kYardReach);
        info.gifts.push_back(OnPavement(gift));
    }
    for (const DataNode& fare : file["fares"].Items()) info.fares.push_back(ReadFare(*this, fare));
    if (const DataNode deliveries = file["deliveries"]) {
        info.depot = ReadYard(*this, deliveries["from"]);
        for (const DataNode& yard : deliveries["to"].Items()) info.dropOffs.push_back(ReadYard(*this, yard));
    }
}

std::optional<DataNode> MapPlan::GroundsOf(const Block& block) const {
    for (const DataNode& grounds : file["grounds"].Items())
        if (!block.outside && block.Encloses(GroundPoint(grounds["at"]))) return grounds;
    return std::nullopt;
}

DataNode MapPlan::DistrictAt(Vec3 point) const {
    return std::ranges::min(file["districts"].Items(), {},
                            [&](const DataNode& each) { return Distance(GroundPoint(each["at"]), point); });
}

Vec3 MapPlan::OnPavement(const DataNode& entry) const {
    const RoadGraph::Place place = streets.graph.Nearest(GroundPoint(entry));
    return GroundPoint(entry, streets.graph.links[place.link].line.At(place.along).y + kKerbHeight);
}

}  // namespace content
