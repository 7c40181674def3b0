/*
 * Takes six inward-facing planes from the rows of a world-to-clip matrix and tests boxes against
 * them.
 */
#include "platform/render/frustum.h"

namespace platform {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.Empty()) return false;
    const Vec3 center = box.Center(), extents = box.Extents();
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the corner farthest along the normal; a box beyond no single plane passes, even if
        // it misses the frustum near an edge.
        return Dot(Vec3{plane}, center) + Dot(glm::abs(Vec3{plane}), extents) + plane.w >= 0;
    });
}

}  // namespace platform
