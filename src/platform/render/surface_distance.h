#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b);
float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

/// Some triangles, three indices each into points that outlive it, in boxes within boxes, to tell quickly whether a
/// point lies near them. It is asked by one thread at a time.
class NearSurface {
public:
    NearSurface(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& triangles);

    /// Whether the point lies within `reach` of one of the triangles.
    bool Near(Vec3 point, float reach) const;

private:
    struct Box {
        Bounds bounds;
        std::uint32_t first = 0, count = 0;  ///< of `order`, for a box that holds triangles rather than boxes
        std::uint32_t inner = 0;             ///< the first of its two boxes
    };

    void Split(std::uint32_t box, std::vector<Vec3>& centers);
    bool NearTriangle(std::uint32_t first, Vec3 point, float reach) const;

    const std::vector<Vec3>& points;
    const std::vector<std::uint32_t>& triangles;
    std::vector<std::uint32_t> order;  ///< the first corner of each triangle, box by box
    std::vector<Box> boxes;
    /// The triangle that the last point found near, where the next, most often a neighbour, is looked for first.
    mutable std::uint32_t lastNear = 0;
};

}  // namespace platform
