#pragma once

#include "platform/prelude.h"

namespace Torvik {

/// Questions to the devices, and their switches.
struct InputHelper {
    static constexpr bool InputSupportSplitScreen = true;

    /// In this frame.
    static bool EscapeWasPresed();
    /// Fills `names` in the order the gamepads were plugged in, and gives their count.
    static int GetGamepadNames(std::vector<std::string>& names);
    static void EnableAccelerometer();
    static void DisableAccelerometer();
    static Vec3 GetAccelerometerData();
    /// Zero when no finger is down; the mouse's position when there is no touch screen.
    static Vec2 GetNearestTouchPosition(Vec2 pos);
};

}  // namespace Torvik
