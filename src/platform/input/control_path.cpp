/*
 * Turns the text of a control path into a function that reads the control. Parse picks the layout
 * by prefix, and the layout's finder returns a reader, or an empty one for a name it does not
 * know. Readers ask Input anew on each call, so they hold no state of their own.
 */
#include "platform/input/control_path.h"

#include <stdexcept>

#include "platform/input/input.h"

namespace platform {
namespace {

using Reader = std::function<Vec2(Device)>;

// The device must come from the current list of gamepads, as those from ConnectedDevices do.
const Gamepad& PadOf(Device device) { return *std::ranges::find(The<Input>().Gamepads(), device.id, &Gamepad::id); }

Reader EitherKey(Key left, Key right) {
    return [=](Device) { return Vec2{The<Input>().IsHeld(left) || The<Input>().IsHeld(right), 0}; };
}

Reader OnKeyboard(std::string_view control) {
    // Stands for either side's key, so it is handled before the lookup of single keys.
    if (control == "alt") return EitherKey(Key::LeftAlt, Key::RightAlt);
    const std::optional<Key> key = KeyNamed(control);
    return key ? EitherKey(*key, *key) : nullptr;
}

Reader OnMouse(std::string_view control) {
    if (control != "delta") return nullptr;
    return [](Device) { return The<Input>().GetMouse().delta; };
}

Reader OnTouchscreen(std::string_view control) {
    if (control != "delta") return nullptr;
    // Only the first touch counts; with no finger down the movement is zero.
    return [](Device) { return The<Input>().Touches().empty() ? Vec2{} : The<Input>().Touches().front().delta; };
}

Reader OnGamepad(std::string_view control) {
    // Whole sticks give both axes and are matched here, since the table of pad controls names only
    // single axes such as "leftStick/x".
    if (control == "leftStick") return [](Device pad) { return PadOf(pad).LeftStick(); };
    if (control == "rightStick") return [](Device pad) { return PadOf(pad).RightStick(); };
    const std::optional<PadControl> single = PadControlNamed(control);
    if (!single) return nullptr;
    return [single = *single](Device pad) { return Vec2{PadOf(pad).Value(single), 0}; };
}

struct Layout {
    std::string_view prefix;
    DeviceKind kind;
    Reader (*find)(std::string_view control);
};

constexpr Layout kLayouts[]{
    {"<Keyboard>/", DeviceKind::Keyboard, OnKeyboard},
    {"<Mouse>/", DeviceKind::Mouse, OnMouse},
    {"<Touchscreen>/", DeviceKind::Touchscreen, OnTouchscreen},
    {"<Gamepad>/", DeviceKind::Gamepad, OnGamepad},
};

}  // namespace

// Keyboard and mouse are listed without a check; each gamepad gets its own entry, told apart by
// id.
std::vector<Device> ConnectedDevices() {
    std::vector<Device> devices{{DeviceKind::Keyboard}, {DeviceKind::Mouse}};
    if (The<Input>().HasTouchscreen()) devices.push_back({DeviceKind::Touchscreen});
    for (const Gamepad& pad : The<Input>().Gamepads()) devices.push_back({DeviceKind::Gamepad, pad.id});
    return devices;
}

ControlPath ControlPath::Parse(std::string_view path) {
    // For "<Gamepad>/leftStick/x" the finder gets "leftStick/x". A wrong prefix and an unknown
    // control both leave the reader empty, and so end in the throw below.
    for (const auto& [prefix, kind, find] : kLayouts)
        if (const Reader reader = path.starts_with(prefix) ? find(path.substr(prefix.size())) : nullptr)
            return {kind, reader};
    throw std::invalid_argument("there is no control \"" + std::string(path) + '"');
}

}  // namespace platform
