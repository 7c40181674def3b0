/*
 * Sorts a triangle list into connected pieces and removes those in which every triangle lies close
 * to a border. Points at one position are first merged into a spot, pieces are joined through
 * shared spots, and one triangle that fails the nearness test is enough to keep its whole piece.
 * The merged indices serve only this analysis; the caller's list keeps its own.
 */
#include "platform/render/narrow_pieces.h"

#include <numeric>

#include <meshoptimizer.h>

#include "platform/render/borders.h"
#include "platform/render/surface_distance.h"

namespace platform {
namespace {

/// The triangles over spots, one for each position, so that seams of colour do not count as borders.
class Spots {
public:
    Spots(const std::vector<Vec3>& points, const Indices& triangles)
        : corners(Remapped(points, triangles)), borderAt(corners, OpenCorners(corners), positions.size()) {}

    /// Whether the triangle's middle and the middles of its sides lie within `reach` of a border that passes one of its
    /// corners.
    bool Narrow(std::size_t first, float reach) const {
        const Vec3 a = At(first), b = At(first + 1), c = At(first + 2);
        // Each sample may be near a different edge. A triangle with no border at its corners fails
        // on the first sample, so a piece without a border is kept.
        for (Vec3 sample : {(a + b) / 2.f, (b + c) / 2.f, (c + a) / 2.f, (a + b + c) / 3.f}) {
            const auto near = [&](std::uint32_t corner) {
                return DistanceToSegment(sample, At(corner), At(NextCorner(corner))) <= reach;
            };
            bool found = false;
            for (std::size_t corner = first; corner < first + 3 && !found; ++corner)
                found = std::ranges::any_of(borderAt[corners[corner]], near);
            if (!found) return false;
        }
        return true;
    }

    /// For each triangle, a spot of the piece that it belongs to.
    Indices Pieces() const {
        Indices parent(positions.size());
        std::iota(parent.begin(), parent.end(), 0);
        const auto root = [&](std::uint32_t spot) { return RootOf(parent, spot); };
        // Joins each corner's spot to the next one's, so a triangle's three spots end under one
        // root. Roots are read only after this loop, because a later triangle can still join two
        // pieces.
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            parent[root(corners[corner])] = root(corners[NextCorner(corner)]);
        Indices pieces(corners.size() / 3);
        for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i] = root(corners[3 * i]);
        return pieces;
    }

private:
    Indices Remapped(const std::vector<Vec3>& points, const Indices& triangles) {
        Indices remap(points.size());
        positions.resize(meshopt_generateVertexRemap(remap.data(), triangles.data(), triangles.size(), points.data(),
                                                     points.size(), sizeof(Vec3)));
        // Points that no triangle uses are marked ~0u and have no spot. Several points may write
        // to one spot, but they carry the same position.
        for (std::uint32_t point = 0; point < points.size(); ++point)
            if (remap[point] != ~0u) positions[remap[point]] = points[point];
        Indices spots(triangles.size());
        meshopt_remapIndexBuffer(spots.data(), triangles.data(), triangles.size(), remap.data());
        return spots;
    }
    Vec3 At(std::size_t corner) const { return positions[corners[corner]]; }

    // Must stay declared before the other two: members are initialised in this order, Remapped
    // fills `positions` while `corners` is built, and `borderAt` takes its size.
    std::vector<Vec3> positions;
    Indices corners;
    CornersAt borderAt;
};

}  // namespace

void DropNarrowPieces(const std::vector<Vec3>& points, Indices& triangles, float reach) {
    if (triangles.empty()) return;
    const Spots spots(points, triangles);
    const Indices pieces = spots.Pieces();
    // Indexed by spot; there are never more spots than points.
    std::vector<bool> wide(points.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!wide[pieces[i]] && !spots.Narrow(3 * i, reach)) wide[pieces[i]] = true;
    // Compacts in place: `kept` never passes 3 * i, so no triangle is overwritten before it is
    // read.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (wide[pieces[i]])
            for (int corner = 0; corner < 3; ++corner) triangles[kept++] = triangles[3 * i + corner];
    triangles.resize(kept);
}

}  // namespace platform
