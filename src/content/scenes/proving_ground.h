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

// Off the asphalt, where nobody meets them by driving straight on. The cars there are brought out only once the
// player's vehicle comes within a couple of hundred metres.
inline constexpr Vec3 kLoopInfield{-430, 0, 200};  ///< inside the AI circuit, clear of its road
inline constexpr Vec3 kSkidPad{-320, 0, 700};      ///< the crossing of a figure of eight that a drifter slides round
inline constexpr Vec3 kPatrol{420, 0, 1100};       ///< a pursuit car waits there, facing -x
inline constexpr Vec3 kTurntable{280, 0, 640};
inline constexpr Vec3 kShuttle{330, 0, 640};  ///< a platform's first stop; it shuttles 40 m towards +x and back
/// A rolling hill of painted terrain: grass, a ring of gravel and a bald top of dirt.
inline constexpr Bounds kHill{{-660, -1, 560}, {-500, 12, 720}};

}  // namespace proving_ground

}  // namespace content
