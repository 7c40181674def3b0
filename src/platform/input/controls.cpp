/*
 * Looks up keys and pad controls by the names that control paths use. A name's position in its
 * table is the value of its enumerator, so the tables must list the names in exactly the enums'
 * order.
 */
#include "platform/input/controls.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// clang-format off
constexpr std::string_view kKeyNames[]{
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadPlus", "numpadMinus", "numpadMultiply", "numpadDivide", "numpadEnter",
    "space", "enter", "escape", "tab", "backspace", "delete", "home", "end", "pageUp", "pageDown", "minus", "equals",
    "leftArrow", "rightArrow", "upArrow", "downArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt"};

// A stick's axes and the D-pad's directions have a slash in their names, which is part of the text
// compared.
constexpr std::string_view kPadControlNames[]{
    "leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y", "leftTrigger", "rightTrigger",
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
    "leftShoulder", "rightShoulder", "leftStickPress", "rightStickPress",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right", "start", "select"};
// clang-format on

template <class Control, std::size_t count>
std::optional<Control> Named(const std::string_view (&names)[count], std::string_view name) {
    // Stops the build when an enumerator is added without a name, or the reverse. It compares only
    // the counts, so two swapped names would still compile.
    static_assert(count == static_cast<std::size_t>(Control::Count));
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) return std::nullopt;
    // "leftTrigger" is at index 4, which is PadControl::LeftTrigger.
    return static_cast<Control>(found - names);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(kKeyNames, name); }

std::optional<PadControl> PadControlNamed(std::string_view name) { return Named<PadControl>(kPadControlNames, name); }

}  // namespace platform
