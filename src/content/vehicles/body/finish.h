#pragma once

#include "platform/core/color.h"

namespace content {

/// The submeshes of every mesh of a body, each drawn in one of the car's materials and tinted by its vertex colours.
enum Finish { kPaint, kMatte, kGloss, kChrome, kRim, kGlass, kGlow, kFinishCount };

/// A finish with its colour.
struct Coat {
    Finish finish = kPaint;
    platform::Color color = platform::kWhite;
};

inline constexpr auto kPlastic = platform::Color::Hex(0x1D1E21);
inline constexpr auto kRubber = platform::Color::Hex(0x202022);
inline constexpr auto kCavity = platform::Color::Hex(0x08080A);
inline constexpr auto kSteel = platform::Color::Hex(0x8A8D92);
inline constexpr auto kMirrorGlass = platform::Color::Hex(0x77828C);

inline constexpr auto kBrightwork = platform::Color::Hex(0xEEF1F4);

/// How finely a body is built, for the distance that it is seen from.
enum class Detail { Close, Middle, Far };

/// The one of three values that suits a detail.
template <class T>
constexpr T ByDetail(Detail detail, T close, T middle, T far) {
    return detail == Detail::Close ? close : detail == Detail::Middle ? middle : far;
}

}  // namespace content
