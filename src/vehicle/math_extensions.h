#pragma once

#include <cstdint>

#include "platform/prelude.h"

namespace Torvik {

/// Clamping, wrapping, and the packing of controls into bytes.
namespace MathExtentions {

using platform::Clamp;
constexpr float Clamp(float value) { return Clamp01(value); }
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
inline float AbsClamp(float value, float min = 0, float max = 1) { return Clamp(Abs(value), min, max); }
/// Wraps into min..max, both included; `min` when the range is empty.
int Repeat(int value, int min, int max);
/// Wraps into min up to but not including max; `min` when the range is empty.
inline float Repeat(float value, float min, float max) { return min + Wrap(value - min, max - min); }
/// Halves go to the even neighbour.
inline int ToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
/// 0..1 as a byte, and back.
inline std::uint8_t ToByte01(float value) { return static_cast<std::uint8_t>(ToInt(Clamp01(value) * 255)); }
constexpr float ToFloat01(std::uint8_t byte) { return byte * (1 / 255.f); }
/// -1..1 as a byte, and back.
constexpr std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp(value * 128 + 128, 0, 255)); }
constexpr float ToFloat(std::uint8_t byte) { return (byte - 128) / 128.f; }

}  // namespace MathExtentions

namespace VectorExtentions {

constexpr Vec3 ZeroHeight(Vec3 v) { return {v.x, 0, v.z}; }
/// Follows a moving target in the same way at every frame rate. With no time or no speed it stays where it is.
Vec3 SuperSmoothLerp(Vec3 currentPos, Vec3 targetOldPos, Vec3 targetCurrentPos, float time, float speed);

}  // namespace VectorExtentions

}  // namespace Torvik
