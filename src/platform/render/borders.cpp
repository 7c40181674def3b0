/*
 * Finds the edges at the border of a triangle list and looks them up by point. Both parts pack a
 * list per point into one array: count, sum the counts into offsets, then fill through a moving
 * copy of the offsets.
 */
#include "platform/render/borders.h"

#include <algorithm>
#include <numeric>

namespace platform {

Indices OpenCorners(const Indices& triangles) {
    // The points that each point's edges lead to, listed point by point.
    const std::size_t count = triangles.empty() ? 0 : std::ranges::max(triangles) + 1;
    Indices offsets(count + 1), targets(triangles.size());
    // Counting one place further on makes the sums the start of each point's list, with its end in
    // the next entry.
    for (std::uint32_t point : triangles) ++offsets[point + 1];
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    Indices filled(offsets.begin(), offsets.end() - 1);
    for (std::size_t corner = 0; corner < triangles.size(); ++corner)
        targets[filled[triangles[corner]]++] = triangles[NextCorner(corner)];

    Indices open;
    for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
        const std::uint32_t from = triangles[corner], to = triangles[NextCorner(corner)];
        // In triangles 0 1 2 and 2 1 3 the edges 1-2 and 2-1 cancel, which leaves corners 0, 2, 4
        // and 5 open.
        if (std::find(targets.begin() + offsets[to], targets.begin() + offsets[to + 1], from) ==
            targets.begin() + offsets[to + 1])
            open.push_back(corner);
    }
    return open;
}

// Each corner is listed under both ends of its edge, hence the doubled size. The point count must
// exceed every index used.
CornersAt::CornersAt(const Indices& triangles, const Indices& corners, std::size_t pointCount)
    : offsets(pointCount + 1), corners(2 * corners.size()) {
    for (std::uint32_t corner : corners) {
        ++offsets[triangles[corner] + 1];
        ++offsets[triangles[NextCorner(corner)] + 1];
    }
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    Indices filled(offsets.begin(), offsets.end() - 1);
    for (std::uint32_t corner : corners) {
        this->corners[filled[triangles[corner]]++] = corner;
        this->corners[filled[triangles[NextCorner(corner)]]++] = corner;
    }
}

}  // namespace platform
