#pragma once

#include <memory>

#include "platform/core/mesh.h"
#include "platform/physics/backend/bullet.h"

class btCollisionShape;

namespace platform {
struct TerrainData;
}

namespace platform::simulation {

/// A collider's geometry, centred on `offset` from its object. Without geometry the collider takes no part.
struct Shape {
    std::shared_ptr<btCollisionShape> geometry;
    Vec3 offset;
};

Shape BoxShape(Vec3 size, Vec3 center);
Shape SphereShape(float radius, Vec3 center);
Shape CapsuleShape(float radius, float height, int axis, Vec3 center);
Shape HullShape(const MeshPtr& mesh, Vec3 scale);
Shape TriangleShape(const MeshPtr& mesh, Vec3 scale);
Shape TerrainShape(const std::shared_ptr<const TerrainData>& terrain);

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform);

}  // namespace platform::simulation
