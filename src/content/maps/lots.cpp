/*
 * Lines the streets of built-up blocks with buildings. Developer walks the ways around a block,
 * fills each with a terrace of lots and closes its far end with a corner building or a plain lot;
 * Build then turns a footprint into a Building in the style of its district and raises it. A
 * footprint starts with the points along the street, from which the first `streetWalls` walls
 * follow, and goes round by the back. One Developer serves the whole town, so shopfronts and
 * facades are painted once and shared.
 */
#include "content/maps/building.h"

namespace content {
namespace {

constexpr float kCornerWing = 12;  ///< how far a corner building runs along each street
constexpr float kLeastCornerTurn = 40;

// A district that says nothing gets shops.
GroundFloor GroundFloorOf(const DataNode& value) {
    const std::string name = value.StringOr("shops");
    if (name == "shops") return GroundFloor::Shops;
    if (name == "homes") return GroundFloor::Homes;
    if (name != "plain") value.Fail("is none of \"shops\", \"homes\" and \"plain\"");
    return GroundFloor::Plain;
}

/// Divides the blocks' frontages into lots, and builds on each in the manner of its district.
class Developer {
public:
    explicit Developer(Site& site) : site(site), shopfronts(catalogue["shops"]) {}

    void Develop(const Block& block) {
        const std::vector<Way>& ways = site.streets.ways;
        // The ways form a ring, so the way before the first is the last one. The list must not be
        // empty, as back() is read at once.
        for (int previous = block.ways.back(); int index : block.ways) {
            const Way &way = ways[index], &next = ways[way.rightTurn];
            // The corner at the start of a way is built with the way before it, so its wing is
            // left free here; the wing at the end belongs to this way's own corner.
            const float from = way.begin + (TurnsCorner(ways[previous]) ? WingAt(Front(way, way.begin)) : 0);
            AddTerrace(way, from, way.end - (TurnsCorner(way) ? WingAt(Front(way, way.end)) : 0));
            if (TurnsCorner(way))
                AddCorner(way, next);
            else
                Build({Front(way, way.end), Front(next, next.begin), Back(next, next.begin), Back(way, way.end)}, 1);
            previous = index;
        }
    }

private:
    static Vec3 Front(const Way& way, float along) { return way.line.At(along, way.HalfWidth() + kPavementWidth); }
    Vec3 Back(const Way& way, float along) const {
        return way.line.At(along, way.HalfWidth() + kPavementWidth + DepthAt(Front(way, along)));
    }
    float DepthAt(Vec3 point) const { return DistrictAt(point)["depth"].FloatOr(kLotDepth); }
    /// Deeper buildings need longer corner wings, or their neighbours run into them.
    float WingAt(Vec3 corner) const { return kCornerWing + DepthAt(corner) - kLotDepth; }
    bool TurnsCorner(const Way& way) const {
        const Way& next = site.streets.ways[way.rightTurn];
        // Measured in degrees between the end of one way and the start of the next: a right angle
        // gets a corner building, a bend of 30 does not.
        return Angle(way.line.Heading(way.end), next.line.Heading(next.begin)) > kLeastCornerTurn;
    }

    void AddTerrace(const Way& way, float from, float to) {
        const float frontage = DistrictAt(Front(way, from))["frontage"].Float(8);
        while (to - from > 1) {
            // The last lot takes all that is left once that is under 1.7 frontages. With a
            // frontage of 10 m lots are 7.5 to 12 m wide and the last is under 17; it is no less
            // than 5 after a cut, since at least 17 - 12 remain.
            const float end = to - from < frontage * 1.7f ? to : from + frontage * site.random.Range(0.75f, 1.2f);
            Build({Front(way, from), Front(way, end), Back(way, end), Back(way, from)}, 1);
            from = end;
        }
    }

    void AddCorner(const Way& way, const Way& next) {
        const float wing = WingAt(Front(way, way.end));
        const float from = way.end - wing, to = next.begin + wing;
        // Four points make three street walls: a wing on each street and a short wall across the
        // corner between them.
        Path footprint{Front(way, from), Front(way, way.end), Front(next, next.begin), Front(next, to)};
        // At a roundabout both inner corners are kept; elsewhere they are merged into the point
        // midway between them.
        if (site.streets.junctions[way.to].ring > 0)
            footprint.insert(footprint.end(), {Back(next, to), Back(way, from)});
        else
            footprint.push_back((Back(next, to) + Back(way, from)) / 2.f);
        Build(footprint, 3);
    }

    DataNode DistrictAt(Vec3 point) const { return site.plan.DistrictAt(point); }

    /// Never the look of the building before.
    const Facade& PickFacade(const DataNode& district) {
        std::vector<DataNode> choice = district["looks"].Items();
        // A district with one look has to repeat it, so the choice is narrowed only when there are
        // more.
        if (choice.size() > 1) std::erase_if(choice, [&](const DataNode& look) { return look.String() == lastLook; });
        lastLook = site.random.Pick(choice).String();
        // A facade is painted the first time its look comes up. Entries of a std::map stay in
        // place when others are added, so the reference handed out holds as long as the Developer
        // does.
        return facades.try_emplace(lastLook, catalogue["looks"][lastLook]).first->second;
    }

    void Build(Path footprint, int streetWalls) {
        // On a slope the floor is level with the higher end of the street front, and a plinth fills the fall.
        const auto [low, high] = std::minmax(footprint[0].y, footprint[streetWalls].y);
        for (Vec3& corner : footprint) corner.y = high + kKerbHeight;
        const DataNode district = DistrictAt(footprint[0]);
        const Vec2 storeys = district["storeys"].Vector2();
        // Squaring the random number favours low buildings, and the + 1 gives the top number its
        // share, as int() cuts off. Storeys of 3 to 6 with a value of 0.5 give Lerp(3, 7, 0.25) =
        // 4; six takes a value of about 0.87.
        Building building{footprint, streetWalls, int(Lerp(storeys.x, storeys.y + 1, Square(site.random.Value()))),
                          PickFacade(district), high - low};
        if (site.random.Chance(district["pitched"].FloatOr(0))) building.tiles = site.random.Pick(tiles).Colour();
        building.ground = GroundFloorOf(district["ground"]);
        Raise(site, building, shopfronts);
    }

    Site& site;
    // Has to stay above `tiles` and `shopfronts`, which are read from it when the Developer is
    // made.
    const DataNode catalogue = DataNode::Load("maps/buildings.toml");
    const std::vector<DataNode> tiles = catalogue["tiles"].Items();
    const Shopfronts shopfronts;
    std::map<std::string, Facade> facades;
    std::string lastLook;
};

}  // namespace

void AddBuildings(Site& site) {
    Developer developer(site);
    // Blocks with grounds of their own and those outside the town stay unbuilt.
    for (const Block& block : site.streets.blocks)
        if (!block.outside && !site.plan.GroundsOf(block)) developer.Develop(block);
}

}  // namespace content
