/*
 * Stands props along the kerbs. AddFurniture sends every way through Kerbs::Furnish, which works
 * out distances along it; Stand turns each distance into a place and a heading, and drops the prop
 * if InTheWay objects. Taxi shelters are placed directly, since they stand just where InTheWay
 * keeps the kerb free.
 */
#include "content/maps/site.h"

namespace content {
namespace {

constexpr float kPitch = 11;      ///< metres from one thing on the kerb to the next
constexpr float kGateWidth = 22;  ///< kept free on either side of the way into a yard
constexpr float kRailPitch = 4,
                kRailSetBack = 0.5f;  ///< metres: the length of a guard rail's piece, and its gap to the kerb

class Kerbs {
public:
    explicit Kerbs(Site& site) : site(site) {}

    void Furnish(const Way& way) {
        // A way of 80 m gives (80 - 14) / 11 = 6, so seven spots at 3, 14 and so on to 69 m, of
        // which the first, fourth and seventh get lamps. There is at least one step, as the loop
        // divides by the count.
        const int count = std::max(1, int((way.end - way.begin - 14) / kPitch));
        for (int i = 0; i <= count; ++i) {
            const float along = Lerp(way.begin + 3, way.end - 11, float(i) / count);
            if (i % 3 == 0)
                Stand(names["lamp"].String(), way, along, 0.9f);
            else if (!way.trees.empty())
                Stand(way.trees, way, along, 1.4f, site.random.Range(0.85f, 1.1f));
            if (site.random.Chance(0.4f)) Stand(site.random.Pick(odds).String(), way, along + kPitch * 0.4f, 1.2f);
        }
        if (way.railed)
            for (float along = way.begin + kRailPitch / 2; along < way.end; along += kRailPitch)
                Stand(names["rail"].String(), way, along, kRailSetBack);
        const Junction& junction = site.streets.junctions[way.to];
        // A ring outranks the number of lanes: a two-lane way into a roundabout gets no signal.
        const char* sign = junction.ring > 0 ? "roundabout" : way.lanes > 1 ? "signal" : "give_way";
        Stand(names[sign].String(), way, way.end - 4.6f, 0.8f);
    }

private:
    /// Props face the road, with oncoming traffic on their left.
    void Stand(const std::string& prop, const Way& way, float along, float fromKerb, float scale = 1) {
        const Vec3 foot = way.line.At(along, way.HalfWidth() + fromKerb) + kUp * kKerbHeight;
        // A blocked prop is left out, not moved. The caller has made its random picks by then, so
        // a blocked spot does not shift the picks that follow.
        if (!InTheWay(foot)) site.scenery.Place(prop, foot, YawOf(way.line.Heading(along)) - 90, scale);
    }

    bool InTheWay(Vec3 foot) const {
        const MapInfo& info = site.plan.info;
        const auto atGate = [&](Pose yard) {
            // In the yard's own frame the kept ground reaches 22 m either way along z and 50 m
            // towards -x: an offset of (-30, 0, 10) is inside, (-30, 0, 25) is not.
            const Vec3 offset = Inverse(yard.rotation) * (foot - yard.position);
            return std::abs(offset.z) < kGateWidth && offset.x < 0 && offset.x > -50;
        };
        const auto atStop = [&](const TaxiFare& fare) { return Distance(fare.waiting.position, foot) < 6; };
        return std::ranges::any_of(info.fares, atStop) || std::ranges::any_of(info.dropOffs, atGate) ||
               (!info.dropOffs.empty() && atGate(info.depot));
    }

    Site& site;
    // `names` reads `site`, and `odds` reads `names`, so the three members have to stay in this
    // order.
    const DataNode names = site.plan.file["furniture"];
    const std::vector<DataNode> odds = names["odds"].Items();
};

}  // namespace

void AddFurniture(Site& site) {
    Kerbs kerbs(site);
    for (const Way& way : site.streets.ways) kerbs.Furnish(way);
    for (const TaxiFare& fare : site.plan.info.fares)
        site.scenery.Place(site.plan.file["furniture"]["shelter"].String(), fare.waiting.position,
                           YawOf(fare.waiting.rotation * kForward));
}

}  // namespace content
