#pragma once

// Rays, sweeps and overlaps against the accepted parts of the world, as it was last brought up to date.

#include "platform/physics/backend/pieces.h"
#include "platform/physics/queries.h"

namespace platform::simulation {

using PartFilter = std::function<bool(const Presence&, const Part&)>;

/// `direction` is a unit vector.
RaycastHit CastRay(Vec3 origin, Vec3 direction, float length, const PartFilter& accepts);
RaycastHit CastPiece(const Piece& moving, Vec3 motion, const PartFilter& accepts);
std::optional<PieceContact> DeepestOverlap(const Piece& piece, const PartFilter& accepts);

}  // namespace platform::simulation
