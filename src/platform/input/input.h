#pragma once

#include <array>
#include <deque>

#include "platform/input/device_event.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace platform {

struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< went down in this frame
    bool released = false;  ///< came up in this frame
};

struct Mouse {
    Vec2 position;
    Vec2 delta;   ///< in this frame
    Vec2 scroll;  ///< notches in this frame
    std::array<ButtonState, static_cast<int>(MouseButton::Count)> buttons;

    ButtonState Button(MouseButton button) const { return buttons[static_cast<int>(button)]; }
};

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< in this frame

    bool InProgress() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

struct Gamepad {
    int id = 0;
    std::string name;
    std::array<float, static_cast<int>(PadControl::Count)> values{};  ///< as reported

    /// Stick axes rest at exactly 0 and reach exactly 1.
    float Value(PadControl control) const;
    Vec2 LeftStick() const;
    Vec2 RightStick() const;
};

/// What the player typed: a piece of text, or a key such as Backspace or an arrow (again each time it repeats).
struct Keystroke {
    std::string text;
    std::optional<Key> key;
    bool shift = false;
    bool ctrl = false;
};

/// The devices as they stand in this frame. Positions are in pixels from the screen's bottom left, with y up.
/// A key, button or finger changes at most once a frame (what follows waits), so polling never misses a quick tap.
class Input : public Service {
public:
    /// Takes effect at the start of the next frame.
    void Push(DeviceEvent event) { queue.push_back(std::move(event)); }
    bool HasPendingEvents() const { return !queue.empty(); }

    // Every key reads as up while the player is typing.
    bool IsHeld(Key key) const { return keys[static_cast<int>(key)].held; }
    bool WasPressed(Key key) const { return keys[static_cast<int>(key)].pressed; }
    bool WasReleased(Key key) const { return keys[static_cast<int>(key)].released; }

    /// A text field switches this on while it has the focus: keys then type and do nothing else.
    void SetTyping(bool value);
    bool IsTyping() const { return typing; }
    /// This frame's typing, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    const Mouse& GetMouse() const { return mouse; }
    /// Hides the cursor and holds it in place; the mouse's delta goes on.
    bool cursorLocked = false;

    /// Oldest first. A finger is listed from the frame in which it lands to the one in which it lifts.
    const std::vector<Touch>& Touches() const { return touches; }
    bool HasTouchscreen() const { return touched || IsMobilePlatform(); }
    /// The first finger, or the mouse when there is none.
    Vec2 PointerPosition() const { return touches.empty() ? mouse.position : touches.front().position; }

    /// In the order they were plugged in.
    const std::vector<Gamepad>& Gamepads() const { return gamepads; }

    /// The last reading (see TiltEvent); zero without an accelerometer.
    Vec3 Acceleration() const { return acceleration; }
    /// The sensor costs power, so it reports only while this is on.
    bool accelerometerEnabled = false;

    /// Losing the focus also lets go of every key, button and finger.
    Event<bool> FocusChanged;

    int Order() const override { return -90; }

private:
    void BeginFrame() override;
    void ForgetLastFrame();

    // Each is false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const GamepadPlugEvent& event);
    bool Apply(const GamepadEvent& event);
    bool Apply(const TiltEvent& event);
    bool Apply(const FocusEvent& event);

    static constexpr int kKeyCount = static_cast<int>(Key::Count);

    std::deque<DeviceEvent> queue;
    std::array<ButtonState, kKeyCount> keys;
    std::array<bool, kKeyCount> physicallyDown{};  ///< typing or not
    std::vector<Keystroke> keystrokes;
    Mouse mouse;
    std::vector<Touch> touches;
    std::vector<Gamepad> gamepads;
    std::vector<std::pair<int, PadControl>> padButtonsChanged;  ///< in this frame
    Vec3 acceleration;
    bool typing = false;
    bool touched = false;
};

}  // namespace platform
