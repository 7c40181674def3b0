#pragma once

#include <optional>

#include "content/vehicles/body/region.h"

namespace content {

/// A line on the skin. Along a sheet's border, the sheet lies towards Cross(normal, onwards).
struct SkinLine {
    std::vector<SkinPoint> points;
    bool closed = false;

    Path Positions() const;
};

/// A piece of a body's skin that panels, panes and lamps are cut from. Pieces keep the normals of the smooth surface,
/// so reflections run on across every cut.
struct Sheet {
    using Facet = std::vector<SkinPoint>;  ///< convex
    struct Edge {
        SkinPoint from, to;
        bool fresh = false;  ///< made by the cut that made this sheet
    };

    /// Cuts out the part within the region.
    Sheet Take(const Region& region);
    /// The part within the region; this sheet stays whole.
    Sheet Copy(const Region& region) const;
    void Add(const Sheet& other);
    /// This right half together with its mirror image.
    Sheet Doubled() const;

    /// The whole border, and the part of it that the last cut made.
    std::vector<SkinLine> Border() const;
    std::vector<SkinLine> Cuts() const;
    /// Where a look at a flat point first meets the sheet.
    std::optional<SkinPoint> Probe(Projection view, Vec2 at) const;
    Bounds Extent() const;
    bool Empty() const { return facets.empty(); }

    std::vector<Facet> facets;
    std::vector<Edge> edges;
};

}  // namespace content
