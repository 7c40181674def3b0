#pragma once

// Every collider is made of convex pieces, so sweeps and overlaps are written once, between two of those.

#include <functional>
#include <optional>

#include "platform/physics/backend/presence.h"

class btConvexShape;
class btTriangleShape;

namespace platform::simulation {

struct Piece {
    const btConvexShape& shape;
    btTransform transform;
};

/// Where a piece meets another. The normal points out of the other.
struct PieceContact {
    Vec3 point;
    Vec3 normal;
    float amount = 0;  ///< of a sweep, the share travelled; of an overlap, its depth
};

struct Plane {
    btVector3 point;
    btVector3 normal;

    float Height(const btVector3& other) const { return normal.dot(other - point); }
};

/// Visits the pieces of one of an object's parts that reach into `bounds`.
void ForEachPiece(const btCollisionObject& object, const Part& part, const Bounds& bounds,
                  const std::function<void(const Piece&)>& visit);

std::optional<PieceContact> Sweep(const Piece& moving, Vec3 motion, const Piece& obstacle);
std::optional<PieceContact> Overlap(const Piece& piece, const Piece& other);

Bounds SweptBounds(const Piece& piece, Vec3 motion = {});
/// The point of a shape that lies farthest in a direction of the world.
btVector3 Support(const btConvexShape& shape, const btTransform& transform, const btVector3& direction);
/// A triangle's plane, with its normal on the side of `viewpoint`.
Plane PlaneFacing(const btTriangleShape& triangle, const btTransform& transform, const btVector3& viewpoint);

}  // namespace platform::simulation
