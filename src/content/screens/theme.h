#pragma once

// The look that every screen shares. Lengths are units of a canvas that is at least 1280 by 720.

#include "platform/core/color.h"
#include "platform/prelude.h"
#include "platform/ui/font.h"

namespace content::theme {

inline constexpr Color kPanel = Color::Hex(0x141a26, 0.9f);
inline constexpr Color kRaised = Color::Hex(0x323c52, 0.95f);  ///< buttons and cards
inline constexpr Color kSunken = Color::Hex(0x070a11, 0.7f);   ///< tracks and fields
inline constexpr Color kRim = Color::Hex(0xffffff, 0.11f);
inline constexpr Color kBackdrop = Color::Hex(0x05070c, 0.68f);
inline constexpr Color kAccent = Color::Hex(0xffb52e);
inline constexpr Color kAccentFade = Color::Hex(0xffc7a0);  ///< multiplies the accent toward the bottom of a face
inline constexpr Color kOnAccent = Color::Hex(0x2a1600);
inline constexpr Color kDanger = Color::Hex(0xf0524f);
inline constexpr Color kGood = Color::Hex(0x4fd88a);
inline constexpr Color kInk = Color::Hex(0xf5f7fb);
inline constexpr Color kMuted = Color::Hex(0xa3aec4);

inline constexpr Font kTitle{34, FontWeight::Black, true};
inline constexpr Font kAction{22, FontWeight::Bold};
inline constexpr Font kBody{21, FontWeight::Medium};
inline constexpr Font kCaption{17, FontWeight::SemiBold};

inline constexpr float kTouch = 60;  ///< the height of a control: 44 pixels on a 960 by 540 screen
inline constexpr float kGap = 12;
inline constexpr float kMargin = 24;  ///< inside a panel, and from the screen's edge
inline constexpr float kPanelRadius = 22;
inline constexpr float kControlRadius = 14;

}  // namespace content::theme
