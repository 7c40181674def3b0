/*
 * Derives every random value from one 64-bit state that Next advances, so the results depend on
 * the order and number of calls.
 */
#include "platform/core/random.h"

#include <glm/gtc/noise.hpp>

namespace platform {

std::uint32_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int RandomStream::Range(int min, int max) {
    // The width is taken in 64 bits, as max - min can overflow an int.
    return max > min ? static_cast<int>(min + Next() % (std::int64_t{max} - min)) : min;
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Redraws points from the cube until one falls in the sphere, so the number of draws
        // varies.
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2{x, y}); }

}  // namespace platform
