#pragma once

// The borders of a list of triangles, three indices each. A corner stands for the edge from it to the next corner of
// its triangle.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

using Indices = std::vector<std::uint32_t>;

inline std::size_t NextCorner(std::size_t corner) { return corner % 3 == 2 ? corner - 2 : corner + 1; }

/// The point that stands for all those joined to `point` in `parents`, where each point leads to one joined to it; the
/// way there is shortened for the next time.
inline std::uint32_t RootOf(Indices& parents, std::uint32_t point) {
    while (parents[point] != point) point = parents[point] = parents[parents[point]];
    return point;
}

/// The corners whose edge no triangle runs back along.
Indices OpenCorners(const Indices& triangles);

/// Some corners, found by the points at either end of their edge.
class CornersAt {
public:
    CornersAt(const Indices& triangles, const Indices& corners, std::size_t pointCount);

    std::span<const std::uint32_t> operator[](std::uint32_t point) const {
        return {corners.data() + offsets[point], corners.data() + offsets[point + 1]};
    }

private:
    Indices offsets;
    Indices corners;
};

}  // namespace platform
