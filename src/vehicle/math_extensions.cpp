#include "vehicle/math_extensions.h"

namespace Torvik {

int MathExtentions::Repeat(int value, int min, int max) {
    const std::int64_t span = std::int64_t{max} - min + 1;
    if (span <= 0) return min;
    return static_cast<int>(min + ((std::int64_t{value} - min) % span + span) % span);
}

Vec3 VectorExtentions::SuperSmoothLerp(Vec3 currentPos, Vec3 targetOldPos, Vec3 targetCurrentPos, float time,
                                       float speed) {
    const float rate = speed * time;
    if (rate <= 0) return currentPos;
    // The lag behind the target's own motion is taken through expm1, which stays exact for a tiny rate.
    const Vec3 lag = (targetCurrentPos - targetOldPos) * (std::expm1(-rate) / rate);
    return targetCurrentPos + lag + (currentPos - targetOldPos) * std::exp(-rate);
}

}  // namespace Torvik
