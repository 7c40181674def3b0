/*
 * Translates SDL's numbers for keys, pad buttons and mouse buttons into the game's own enums. Each
 * kind has a table of runs, and one template, LookUp, searches whichever table it is given. A
 * number outside every run gives an empty optional.
 */
#include "platform/host/scancodes.h"

#include <utility>

#include <SDL.h>

namespace platform {
namespace {

/// Controls that follow one another in both numberings.
template <class Control>
struct Run {
    // The run covers firstCode up to, but not including, firstCode + count.
    int firstCode;
    Control first;
    int count = 1;
};

// A run is right only while both enums list its members in the same order. The digits need two
// runs because SDL puts 0 after 9, whereas Key puts Digit0 before Digit1; the numpad is split
// likewise. Two codes may share one key, as Escape and the back key do.
constexpr Run<Key> kKeys[]{
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// The runs of two go from left to right, and the D-pad's run of four goes up, down, left, right in
// both enums.
constexpr Run<PadControl> kPadButtons[]{
    {SDL_CONTROLLER_BUTTON_A, PadControl::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, PadControl::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, PadControl::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder, 2},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickPress, 2},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DpadUp, 4},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Select},
};

// SDL numbers the middle button between left and right, while MouseButton has it last, so no run
// can be longer than one.
constexpr Run<MouseButton> kMouseButtons[]{
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Keeps the distance from the start of the run: SDL numbers A as 4 and C as 6, so C becomes Key::A
// + 6 - 4, which is Key::C.
template <class Control, std::size_t size>
std::optional<Control> LookUp(const Run<Control> (&runs)[size], int code) {
    for (const auto& [firstCode, first, count] : runs)
        if (code >= firstCode && code < firstCode + count)
            return static_cast<Control>(static_cast<int>(first) + code - firstCode);
    return std::nullopt;
}

}  // namespace

std::optional<Key> KeyOfScancode(int scancode) { return LookUp(kKeys, scancode); }
std::optional<PadControl> ControlOfPadButton(int button) { return LookUp(kPadButtons, button); }
std::optional<MouseButton> ButtonOfMouse(int button) { return LookUp(kMouseButtons, button); }

}  // namespace platform
