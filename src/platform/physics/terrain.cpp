/*
 * Reads a landscape's height between its grid points, and gives the simulation the grid's shape
 * when fixed, an empty one otherwise.
 */
#include "platform/physics/terrain.h"

#include "platform/physics/backend/shape.h"

namespace platform {

using namespace simulation;

float TerrainData::HeightAt(float x, float z) const {
    const Vec2 grid = glm::clamp(Vec2{x, z} / size, 0.f, 1.f) * static_cast<float>(resolution - 1);
    // The far edge counts as the end of the last cell, with t at 1, so that corner stays inside
    // the grid.
    const glm::ivec2 cell = glm::min(glm::ivec2(grid), resolution - 2);
    const Vec2 t = grid - Vec2(cell);
    const auto corner = [&](int dx, int dz) { return heights[(cell.y + dz) * resolution + cell.x + dx]; };
    if (t.x + t.y <= 1) return corner(0, 0) * (1 - t.x - t.y) + corner(1, 0) * t.x + corner(0, 1) * t.y;
    return corner(1, 1) * (t.x + t.y - 1) + corner(1, 0) * (1 - t.y) + corner(0, 1) * (1 - t.x);
}

Shape TerrainCollider::MakeShape(Vec3, bool fixed) const { return fixed ? TerrainShape(data) : Shape{}; }

}  // namespace platform
