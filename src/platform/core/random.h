#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace platform {

/// A stream of random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// 0..1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `min` up to but not including `max`; `min` when there is nothing between.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    /// One of `items`, which must not be empty.
    auto& Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

private:
    std::uint64_t state;
};

/// Smooth noise of about 0..1, with features one unit across.
float PerlinNoise(float x, float y);

}  // namespace platform
