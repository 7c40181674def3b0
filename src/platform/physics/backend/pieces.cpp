/*
 * Breaks collision geometry down into convex shapes and runs Bullet's sweep and closest-point
 * queries between two of them. `ForEachPiece` places a part in the world, drops it if its bounds
 * miss, and hands the visitor single triangles, the near part of a box, or the shape itself.
 * Triangles and clipped boxes live on the stack during the visit, and `Piece` holds a reference,
 * so a visitor must not keep one.
 */
#include "platform/physics/backend/pieces.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace platform::simulation {
namespace {

using Visit = std::function<void(const Piece&)>;

// The result encloses the turned box, so it can grow but never misses anything: a cube of side 1
// seen from a frame turned by 45 degrees about one axis becomes 1.41 wide along the other two.
Bounds InSpaceOf(const btTransform& transform, const Bounds& bounds) {
    btVector3 min, max;
    btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), 0, transform.inverse(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void VisitTriangles(const btConcaveShape& shape, const btTransform& transform, const Bounds& near, const Visit& visit) {
    struct Visitor : btTriangleCallback {
        std::function<void(btVector3*)> take;
        void processTriangle(btVector3* corners, int, int) override { take(corners); }
    } visitor;
    visitor.take = [&](btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives a triangle a margin by default, and contacts would then be found above its
        // real surface.
        triangle.setMargin(0);
        visit({triangle, transform});
    };
    shape.processAllTriangles(&visitor, ToBullet(near.min), ToBullet(near.max));
}

/// Distances to a box the size of a map are too coarse in single precision, so only the near part of it is used.
void VisitBox(const btBoxShape& box, const btTransform& transform, const Bounds& near, const Visit& visit) {
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    // Two units are kept around the near bounds, cut off at the box's own faces. With a half size
    // of 500 and near bounds from 10 to 11, the piece runs from 8 to 13 on that axis.
    const Bounds kept{glm::max(near.min - 2.f, -half), glm::min(near.max + 2.f, half)};
    // Bounds well outside the box turn the range around: a half size of 1 and bounds from 4 to 5
    // give 2 to 1, and nothing is visited.
    if (glm::any(glm::greaterThanEqual(kept.min, kept.max))) return;
    btBoxShape clipped(ToBullet(kept.Extents()));
    clipped.setMargin(0);
    // The clipped box has its own middle, so the origin moves there while the rotation stays.
    visit({clipped, btTransform(transform.getBasis(), transform * ToBullet(kept.Center()))});
}

}  // namespace

void ForEachPiece(const btCollisionObject& object, const Part& part, const Bounds& bounds, const Visit& visit) {
    const btCollisionShape& shape = *part.geometry;
    const btTransform transform = object.getWorldTransform() * part.local;
    if (!BoundsOf(shape, transform).Intersects(bounds)) return;
    // What is neither concave nor a box is cast to a convex shape unchecked, so a compound must
    // not be a part's geometry.
    if (shape.isConcave())
        VisitTriangles(static_cast<const btConcaveShape&>(shape), transform, InSpaceOf(transform, bounds), visit);
    else if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        VisitBox(static_cast<const btBoxShape&>(shape), transform, InSpaceOf(transform, bounds), visit);
    else
        visit({static_cast<const btConvexShape&>(shape), transform});
}

std::optional<PieceContact> Sweep(const Piece& moving, Vec3 motion, const Piece& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btContinuousConvexCollision sweep(&moving.shape, &obstacle.shape, &simplex, &depthSolver);
    // Only the origin differs from the start, so the piece slides without turning. A hit after 1 m
    // of a 4 m motion gives an amount of 0.25.
    const btTransform end(moving.transform.getBasis(), moving.transform.getOrigin() + ToBullet(motion));
    btConvexCast::CastResult result;
    if (!sweep.calcTimeOfImpact(moving.transform, end, obstacle.transform, obstacle.transform, result)) return {};
    return PieceContact{FromBullet(result.m_hitPoint), Normalized(FromBullet(result.m_normal)), result.m_fraction};
}

std::optional<PieceContact> Overlap(const Piece& piece, const Piece& other) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = piece.transform;
    input.m_transformB = other.transform;
    btPointCollector closest;
    btGjkPairDetector(&piece.shape, &other.shape, &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);
    // Bullet also reports the distance of shapes that are apart. Touching at exactly 0 still
    // counts as an overlap, and a distance of -0.03 becomes a depth of 0.03.
    if (!closest.m_hasResult || closest.m_distance > 0) return {};
    return PieceContact{FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld),
                        -closest.m_distance};
}

Bounds SweptBounds(const Piece& piece, Vec3 motion) {
    const Bounds start = BoundsOf(piece.shape, piece.transform);
    // Each axis grows only on the side it moves to: a motion of (3, -1, 0) raises max.x by 3 and
    // lowers min.y by 1.
    return {start.min + glm::min(motion, 0.f), start.max + glm::max(motion, 0.f)};
}

btVector3 Support(const btConvexShape& shape, const btTransform& transform, const btVector3& direction) {
    // A vector times a matrix multiplies by its transpose, which for a rotation is the inverse, so
    // this turns the direction into the shape's own space.
    return transform * shape.localGetSupportingVertex(direction * transform.getBasis());
}

Plane PlaneFacing(const btTriangleShape& triangle, const btTransform& transform, const btVector3& viewpoint) {
    const btVector3* corners = triangle.m_vertices1;
    btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    Plane plane{transform * corners[0], transform.getBasis() * normal.safeNormalize()};
    // The corners' winding therefore doesn't matter, unless the viewpoint lies in the plane
    // itself.
    if (plane.Height(viewpoint) < 0) plane.normal = -plane.normal;
    return plane;
}

}  // namespace platform::simulation
