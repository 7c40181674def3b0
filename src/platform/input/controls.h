#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// A key by its place on the keyboard, whatever the layout prints on it.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadEnter,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown, Minus, Equals,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

/// Sticks run from -1 to 1 with right and up positive, triggers from 0 to 1; buttons are 0 or 1.
enum class PadControl : std::uint8_t {
    LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger,
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, LeftShoulder, RightShoulder, LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight, Start, Select,
    Count
};
// clang-format on

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// By control name: "w", "7", "f2", "space", "leftShift", "numpad8".
std::optional<Key> KeyNamed(std::string_view name);
/// By control name: "rightTrigger", "leftStick/x", "dpad/up".
std::optional<PadControl> PadControlNamed(std::string_view name);

}  // namespace platform
