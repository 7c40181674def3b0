#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };

struct Device {
    DeviceKind kind = DeviceKind::Keyboard;
    int id = 0;  ///< tells gamepads apart

    bool operator==(const Device&) const = default;
};

/// Those that are connected now.
std::vector<Device> ConnectedDevices();

/// A control that every device of one kind has.
struct ControlPath {
    DeviceKind kind;
    /// Its value on that device in this frame; a single axis or button is in x.
    std::function<Vec2(Device)> read;

    /// From a path such as "<Keyboard>/w" or "<Gamepad>/leftStick/x". Throws std::invalid_argument on an unknown one.
    static ControlPath Parse(std::string_view path);
};

}  // namespace platform
