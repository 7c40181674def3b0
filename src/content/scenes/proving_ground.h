#pragma once

#include "platform/prelude.h"

namespace content {

/// The scene for tests and benchmarks. The selected vehicle stands at the origin, facing +z, with its controls on.
void BuildProvingGround();

/// Where its features lie.
namespace proving_ground {

inline constexpr Bounds kAsphalt{{-200, -1, -320}, {200, 0, 3000}};
inline constexpr Vec3 kWall{0, 0, -280};       ///< the middle of its foot, on the side that faces the origin
inline constexpr Vec3 kSlope{-100, 0, -240};   ///< its foot; it climbs by 20 % towards -z
inline constexpr Vec3 kTrailer{100, 0, -240};  ///< it faces +z
inline constexpr float kStripWidth = 40, kStripLength = 500;
/// Where the strips of grass, sand, gravel, mud and desert (0 to 4) begin. They run towards +z.
constexpr Vec3 Strip(int index) { return {230 + kStripWidth * index, 0, 0}; }

}  // namespace proving_ground

}  // namespace content
