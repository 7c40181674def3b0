/*
 * Turns collider dimensions into Bullet shapes, each paired with the offset of its centre. Sizes
 * that Bullet could not use are replaced: boxes and spheres have a smallest size, a capsule
 * without a shaft becomes a sphere, and terrain without a full cell gives an empty `Shape`.
 */
#include "platform/physics/backend/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/terrain.h"

namespace platform::simulation {
namespace {

// Lower limit for half sizes and radii, so a box of size 0 along an axis ends up 0.002 thick.
constexpr float kSmallest = 0.001f;

class Heightfield : public btHeightfieldTerrainShape {
public:
    Heightfield(std::shared_ptr<const TerrainData> data, float lowest, float highest)
        : btHeightfieldTerrainShape(data->resolution, data->resolution, data->heights.data(), lowest, highest, 1,
                                    false),
          terrain(std::move(data)) {
        // Samples sit on the cells' corners, so there is one cell fewer than samples: 101 samples
        // over 100 m give cells of 1 m.
        const Vec2 cell = terrain->size / static_cast<float>(terrain->resolution - 1);
        setLocalScaling({cell.x, 1, cell.y});
    }

private:
    std::shared_ptr<const TerrainData> terrain;  ///< the base reads its heights in place
};

}  // namespace

Shape BoxShape(Vec3 size, Vec3 center) {
    return {std::make_shared<btBoxShape>(ToBullet(glm::max(glm::abs(size) / 2.f, kSmallest))), center};
}

Shape SphereShape(float radius, Vec3 center) {
    return {std::make_shared<btSphereShape>(std::max(radius, kSmallest)), center};
}

Shape CapsuleShape(float radius, float height, int axis, Vec3 center) {
    // Bullet wants the length between the caps' centres: a height of 2 and a radius of 0.5 leave a
    // shaft of 1.
    const float shaft = height - 2 * radius;
    if (shaft <= 0) return SphereShape(radius, center);
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(radius, shaft), center};
    if (axis == 2) return {std::make_shared<btCapsuleShapeZ>(radius, shaft), center};
    return {std::make_shared<btCapsuleShape>(radius, shaft), center};
}

Shape TerrainShape(const std::shared_ptr<const TerrainData>& terrain) {
    if (!terrain || terrain->resolution < 2) return {};
    // `minmax` needs at least one height, and the base shape reads resolution times resolution of
    // them.
    const auto [lowest, highest] = std::ranges::minmax(terrain->heights);
    // Bullet centres a heightfield on the middle of its height range. Heights from 10 to 30 need
    // an offset of 20 upwards, which puts height 0 level with the object and the terrain's corner
    // at its origin.
    return {std::make_shared<Heightfield>(terrain, lowest, highest),
            Vec3{terrain->size.x, lowest + highest, terrain->size.y} / 2.f};
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min, max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace platform::simulation
