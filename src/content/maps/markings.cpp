/*
 * Paints the markings of a world's roads, going over the ways, then the junctions, then the taxi
 * fares. The two directions of a road are ways of their own, so each marks its right half and its
 * far end, and the opposite way supplies the rest.
 */
#include "content/maps/site.h"

namespace content {
namespace {

constexpr Color kLineWhite = Color::Hex(0xF0F0EA), kLineYellow = Color::Hex(0xF4C23C);
constexpr float kLineWidth = 0.16f, kCrossingDepth = 3.6f, kStopGap = 5.4f, kDash = 3, kDashPitch = 8;

void AddDashes(Site& site, const Track& line, float from, float to, float aside) {
    // A dash is laid if it fits whole: 0 to 20 m gives dashes at 0, 8 and 16, the last ending at
    // 19.
    for (float along = from; along + kDash < to; along += kDashPitch)
        site.Mark({line.At(along, aside), line.At(along + kDash, aside)}, kLineWidth, kLineWhite);
}

void AddArrow(Site& site, Pose pose) {
    MeshBuilder& mesh = site.scenery.Mesh(pose.position, Role::Ground, site.paint).Tint(kLineWhite);
    const auto at = mesh.At(pose);
    mesh.Quad({-0.13f, 0, 0}, {0.13f, 0, 0}, {0.13f, 0, -2.6f}, {-0.13f, 0, -2.6f});
    mesh.Triangle({-0.55f, 0, 0}, {0, 0, 1.7f}, {0.55f, 0, 0});
}

/// The crossing, stop line and arrows at the end of a way.
void AddApproach(Site& site, const Way& way) {
    const float edge = way.lanes * kLaneWidth, stop = way.end - kStopGap;
    // The stripes also cross the opposite lanes, since the opposite way paints its crossing at the
    // other end of the road.
    for (float aside = -edge + 0.3f; aside < edge; aside += 1.13f)
        site.Mark({way.line.At(way.end - kCrossingDepth, aside), way.line.At(way.end, aside)}, 0.6f, kLineWhite);
    site.Mark({way.line.At(stop), way.line.At(stop, edge)}, 0.45f, kLineWhite);
    for (int lane = 0; lane < way.lanes; ++lane) AddArrow(site, way.line.PoseAt(stop - 7, (lane + 0.5f) * kLaneWidth));
}

void AddLines(Site& site, const Way& way, bool withCentre) {
    const float from = way.begin + kStopGap, to = way.end - kStopGap;
    site.Mark(way.line.Between(from, to, way.lanes * kLaneWidth), kLineWidth, kLineWhite);
    for (int lane = 1; lane < way.lanes; ++lane) AddDashes(site, way.line, from, to, lane * kLaneWidth);
    // The yellow line lies 0.16 m right of the centre, and the opposite way adds its twin to make
    // a double line. Single-lane ways share one dashed centre, drawn for one of the pair so that
    // two sets of dashes don't overlap out of step.
    if (way.lanes > 1)
        site.Mark(way.line.Between(from, to, kLineWidth), kLineWidth, kLineYellow);
    else if (withCentre)
        AddDashes(site, way.line, from + 1, to, 0);
}

void AddTaxiBay(Site& site, Pose bay) {
    Path zigzag;
    // Nine points, from 7.2 m behind the bay to 7.2 m ahead. A negative odd i leaves a remainder
    // of -1, which still counts as true.
    for (int i = -4; i <= 4; ++i)
        zigzag.push_back(bay.position + bay.rotation * Vec3{i % 2 ? 0.2f : 1.7f, 0, i * 1.8f});
    for (std::size_t i = 1; i < zigzag.size(); ++i) site.Mark({zigzag[i - 1], zigzag[i]}, kLineWidth, kLineYellow);
}

}  // namespace

void AddMarkings(Site& site) {
    for (int index = 0; const Way& way : site.streets.ways) {
        AddLines(site, way, index++ % 2 == 0);
        AddApproach(site, way);
    }
    for (const Junction& junction : site.streets.junctions) {
        if (junction.ring == 0) continue;
        const Track divide(Ring(junction.position, (junction.ring + junction.Island()) / 2, 90));
        AddDashes(site, divide, 0, divide.Length(), 0);
    }
    for (const TaxiFare& fare : site.plan.info.fares) AddTaxiBay(site, fare.pickUp);
}

}  // namespace content
