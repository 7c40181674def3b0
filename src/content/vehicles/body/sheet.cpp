/*
 * Cuts sheets of convex facets with convex regions, and mirrors, joins and probes them. Take and
 * Copy clip each facet with Inside, which remembers the plane behind each new edge; AddInside
 * stores the clipped part, and for Take, AddOutside splits the remainder along those same planes.
 * Edges are kept apart from facets, so ShareEdge divides the existing ones between the two sheets.
 * Facet corners and edges keep a consistent direction throughout, on which the outward side
 * depends.
 */
#include "content/vehicles/body/sheet.h"

#include <utility>

namespace content {
namespace {

constexpr int kUncut = -1;

/// A facet being clipped, with the plane that made the edge leaving each corner.
struct Clipping {
    Sheet::Facet corners;
    // Runs parallel to corners: entry i names the edge from corner i to the next, by its plane's
    // index in the region or kUncut.
    std::vector<int> cutBy;

    explicit Clipping(Sheet::Facet facet) : corners(std::move(facet)), cutBy(corners.size(), kUncut) {}

    void Keep(const Region::Plane& plane, int name) {
        if (std::ranges::all_of(corners, [&](const SkinPoint& corner) { return plane.At(corner) >= 0; })) return;
        const Clipping whole = std::exchange(*this, Clipping{{}});
        for (std::size_t i = 0; i < whole.corners.size(); ++i) {
            const SkinPoint &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.corners.size()];
            const float before = plane.At(from), after = plane.At(to);
            if (before >= 0) Add(from, whole.cutBy[i]);
            // Values of 1 and -3 put the crossing a quarter of the way along. A corner where the
            // outline leaves starts an edge along the plane and takes its name; one where it
            // returns continues the old edge and keeps that name.
            if ((before >= 0) != (after >= 0))
                Add(Between(from, to, before / (before - after)), before >= 0 ? name : whole.cutBy[i]);
        }
    }

    void Add(const SkinPoint& corner, int name) {
        corners.push_back(corner);
        cutBy.push_back(name);
    }
};

std::optional<Clipping> Inside(const Sheet::Facet& facet, const Region& region) {
    // A facet wholly behind one plane is outside, which rejects most misses before any clipping.
    // One that passes may still miss the region near a corner, and is then clipped to fewer than
    // three corners.
    for (const Region::Plane& plane : region.planes)
        if (std::ranges::all_of(facet, [&](const SkinPoint& corner) { return plane.At(corner) < 0; })) return {};
    Clipping inside{facet};
    for (std::size_t i = 0; i < region.planes.size(); ++i) inside.Keep(region.planes[i], i);
    if (inside.corners.size() < 3) return {};
    return inside;
}

/// Splits only along the planes that bound the inside part, which keeps the pieces few.
void AddOutside(Sheet& rest, const Sheet::Facet& facet, const Clipping& inside, const Region& region) {
    Clipping left{facet};
    for (std::size_t i = 0; i < inside.corners.size(); ++i) {
        if (inside.cutBy[i] == kUncut) continue;
        const Region::Plane& plane = region.planes[inside.cutBy[i]];
        // What lies beyond this plane is split off, and the next plane cuts just what is left, so
        // the pieces do not overlap. A square hole within a facet thus leaves four of them.
        Clipping outside = left;
        outside.Keep({-plane.weights, -plane.offset}, kUncut);
        left.Keep(plane, kUncut);
        if (outside.corners.size() >= 3) rest.facets.push_back(std::move(outside.corners));
        // The same edge as the inside part's, but reversed, since the remainder lies on its other
        // side.
        rest.edges.push_back({inside.corners[(i + 1) % inside.corners.size()], inside.corners[i]});
    }
}

void AddInside(Sheet& piece, Clipping inside) {
    for (std::size_t i = 0; i < inside.corners.size(); ++i)
        if (inside.cutBy[i] != kUncut)
            piece.edges.push_back({inside.corners[i], inside.corners[(i + 1) % inside.corners.size()], true});
    piece.facets.push_back(std::move(inside.corners));
}

void ShareEdge(const Sheet::Edge& edge, const Region& region, Sheet& piece, Sheet& rest) {
    // The part inside runs from enter to leave, as fractions of the edge. Values going from -1 to
    // 3 raise enter to 0.25, and from 3 to -1 lower leave to 0.75. If enter reaches leave, the
    // edge passes the region by and goes to the rest whole.
    float enter = 0, leave = 1;
    for (const Region::Plane& plane : region.planes) {
        const float before = plane.At(edge.from), after = plane.At(edge.to);
        if (before < 0 && after < 0) return rest.edges.push_back(edge);
        if (before < 0) enter = std::max(enter, before / (before - after));
        if (after < 0) leave = std::min(leave, before / (before - after));
    }
    if (enter >= leave) return rest.edges.push_back(edge);
    const SkinPoint first = Between(edge.from, edge.to, enter), last = Between(edge.from, edge.to, leave);
    piece.edges.push_back({first, last});
    if (enter > 0) rest.edges.push_back({edge.from, first});
    if (leave < 1) rest.edges.push_back({last, edge.to});
}

SkinPoint Mirrored(SkinPoint point) {
    point.position.x *= -1;
    point.normal.x *= -1;
    return point;
}

std::optional<SkinPoint> Hit(const SkinPoint& a, const SkinPoint& b, const SkinPoint& c, Projection view, Vec2 at) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 origin = Flat(view, a.position), toB = Flat(view, b.position) - origin;
    const Vec2 toC = Flat(view, c.position) - origin;
    const float area = cross(toB, toC), u = cross(at - origin, toC) / area, v = cross(toB, at - origin) / area;
    // Written as a negation so that a triangle seen edge-on is refused too: its area of 0 gives
    // infinities or NaN, which fail the comparisons. The small tolerance keeps a look from
    // slipping through between two triangles.
    if (!(u >= -1e-4f && v >= -1e-4f && u + v <= 1.0001f)) return {};
    // For u 0.3 and v 0.1 this goes a quarter of the way from b to c, then 0.4 of the way there
    // from a. The lower bound avoids dividing by zero at a itself.
    return Between(a, Between(b, c, v / std::max(u + v, 1e-6f)), u + v);
}

}  // namespace

Sheet Sheet::Take(const Region& region) {
    Sheet piece, rest;
    rest.facets.reserve(facets.size());
    for (Facet& facet : facets) {
        if (auto inside = Inside(facet, region)) {
            AddOutside(rest, facet, *inside, region);
            AddInside(piece, std::move(*inside));
        } else {
            rest.facets.push_back(std::move(facet));
        }
    }
    for (const Edge& edge : edges) ShareEdge(edge, region, piece, rest);
    *this = std::move(rest);
    return piece;
}

Sheet Sheet::Copy(const Region& region) const {
    Sheet piece, rest;
    for (const Facet& facet : facets)
        if (auto inside = Inside(facet, region)) AddInside(piece, std::move(*inside));
    // ShareEdge needs somewhere to put what falls outside; here that sheet is simply discarded.
    for (const Edge& edge : edges) ShareEdge(edge, region, piece, rest);
    return piece;
}

void Sheet::Add(const Sheet& other) {
    facets.insert(facets.end(), other.facets.begin(), other.facets.end());
    edges.insert(edges.end(), other.edges.begin(), other.edges.end());
}

Sheet Sheet::Doubled() const {
    Sheet whole = *this;
    // Mirroring turns a facet's winding round, so the corners are also taken in reverse to keep it
    // facing outwards. Edges swap their ends for the same reason.
    for (const Facet& facet : facets)
        std::transform(facet.rbegin(), facet.rend(), std::back_inserter(whole.facets.emplace_back()), Mirrored);
    for (const Edge& edge : edges) whole.edges.push_back({Mirrored(edge.to), Mirrored(edge.from), edge.fresh});
    return whole;
}

std::optional<SkinPoint> Sheet::Probe(Projection view, Vec2 at) const {
    std::optional<SkinPoint> nearest;
    // Each facet is tried as a fan of triangles from its first corner, which works because facets
    // are convex. Of several hits, the one furthest towards the viewer wins.
    for (const Facet& facet : facets)
        for (std::size_t i = 2; i < facet.size(); ++i)
            if (const auto hit = Hit(facet[0], facet[i - 1], facet[i], view, at))
                if (!nearest || Dot(hit->position - nearest->position, Outwards(view)) > 0) nearest = hit;
    return nearest;
}

Bounds Sheet::Extent() const {
    Bounds bounds;
    for (const Facet& facet : facets)
        for (const SkinPoint& corner : facet) bounds.Encapsulate(corner.position);
    return bounds;
}

}  // namespace content
