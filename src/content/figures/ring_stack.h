#pragma once

#include "content/shapes/outline.h"
#include "platform/core/data_file.h"

namespace content {

/// A soft solid given as level rings from the bottom up, each [x, y, z, half width, half depth].
class RingStack {
public:
    /// Reads the piece's `stack` and `square`.
    explicit RingStack(const DataNode& piece);

    /// For a loft that faces outwards.
    std::vector<Path> Rings(int sides) const;
    /// The z of its front at that point.
    float Front(Vec2 point) const;

private:
    Path centers;
    Path radii;  ///< half width, nothing, half depth
    float exponent;
};

}  // namespace content
