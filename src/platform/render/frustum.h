#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// False only when the box lies wholly outside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace platform
