#pragma once

// What the devices report. Positions are in pixels from the screen's bottom left, with y up.

#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/controls.h"

namespace platform {

/// A held key repeats its `down`.
struct KeyEvent {
    Key key;
    bool down;
};

/// Typed or pasted text, in UTF-8.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;  ///< goes on when the cursor is locked or at the screen's edge
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

struct ScrollEvent {
    Vec2 notches;  ///< y is positive away from the player
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
};

struct GamepadPlugEvent {
    int id;
    bool connected;
    std::string name;
};

struct GamepadEvent {
    int id;
    PadControl control;
    float value;
};

struct TiltEvent {
    Vec3 acceleration;  ///< in g, along the screen's axes; it points down, so x grows as the right edge dips
};

/// The window gained or lost the player's attention.
struct FocusEvent {
    bool focused;
};

using DeviceEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, TouchEvent,
                                 GamepadPlugEvent, GamepadEvent, TiltEvent, FocusEvent>;

}  // namespace platform
