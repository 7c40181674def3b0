/*
 * Turns queued device events into the state that the game polls during a frame. BeginFrame wipes
 * the marks of the frame before, then hands the event at the front of the queue to the Apply
 * overload for its type, until one returns false or none is left. A refused event stays at the
 * front, so it and those behind it keep their order and are tried again next frame. An overload
 * that refuses must therefore leave nothing behind that would count twice.
 */
#include "platform/input/input.h"

namespace platform {
namespace {

constexpr float kStickRest = 0.125f;  ///< a worn stick settles anywhere within this
constexpr float kStickFull = 0.925f;

// Rescales the travel between the two limits to 0..1: 0.525 gives (0.525 - 0.125) / 0.8 = 0.5.
float BeyondDeadZone(float travel) { return InverseLerp(kStickRest, kStickFull, travel); }

Vec2 Stick(const Gamepad& pad, PadControl x, PadControl y) {
    const Vec2 raw{pad.values[static_cast<int>(x)], pad.values[static_cast<int>(y)]};
    // The dead zone applies to the length of the pair, not to each axis, so the direction of the
    // push is kept.
    return Normalized(raw) * BeyondDeadZone(Length(raw));
}

bool Changed(const ButtonState& button) { return button.pressed || button.released; }

/// False when the button has changed in this frame already.
bool Set(ButtonState& button, bool down) {
    // A report of the state already held counts as done and makes no edge, so it does not hold up
    // the queue.
    if (button.held == down) return true;
    if (Changed(button)) return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
}

void LetGo(auto& buttons) {
    for (ButtonState& button : buttons)
        if (button.held) button = {.released = true};
}

}  // namespace

float Gamepad::Value(PadControl control) const {
    const float raw = values[static_cast<int>(control)];
    return control <= PadControl::RightStickY ? Sign(raw) * BeyondDeadZone(std::abs(raw)) : raw;
}

Vec2 Gamepad::LeftStick() const { return Stick(*this, PadControl::LeftStickX, PadControl::LeftStickY); }

Vec2 Gamepad::RightStick() const { return Stick(*this, PadControl::RightStickX, PadControl::RightStickY); }

void Input::SetTyping(bool value) {
    typing = value;
    // physicallyDown stays as it is, so a key held past the end of typing reads as a repeat and is
    // not pressed until it has come up.
    if (typing) LetGo(keys);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

void Input::ForgetLastFrame() {
    for (ButtonState& key : keys) key = {.held = key.held};
    for (ButtonState& button : mouse.buttons) button = {.held = button.held};
    mouse.delta = mouse.scroll = {};
    keystrokes.clear();
    padButtonsChanged.clear();
    std::erase_if(touches, [](const Touch& touch) { return !touch.InProgress(); });
    for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
}

bool Input::Apply(const KeyEvent& event) {
    const int index = static_cast<int>(event.key);
    const auto isDown = [&](Key key) { return physicallyDown[static_cast<int>(key)]; };
    const bool repeated = event.down && physicallyDown[index];
    if (typing && event.down)
        keystrokes.push_back({.key = event.key,
                              .shift = isDown(Key::LeftShift) || isDown(Key::RightShift),
                              .ctrl = isDown(Key::LeftCtrl) || isDown(Key::RightCtrl)});
    // Must come before the next line: if a refused press were already in physicallyDown, it would
    // pass for a repeat on the next try and be lost.
    if (!typing && !repeated && !Set(keys[index], event.down)) return false;
    physicallyDown[index] = event.down;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    if (typing) keystrokes.push_back({.text = event.text});
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    // A click belongs where it was made.
    if (std::ranges::any_of(mouse.buttons, Changed)) return false;
    if (!cursorLocked) mouse.position = event.position;
    mouse.delta += event.delta;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    return Set(mouse.buttons[static_cast<int>(event.button)], event.down);
}

bool Input::Apply(const ScrollEvent& event) {
    mouse.scroll += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    touched = true;
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back({event.id, event.phase, event.position});
        return true;
    }
    // A finger that landed or ended in this frame takes no more events, so a quick tap shows Began
    // in one frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || !touch->InProgress()) return false;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

bool Input::Apply(const GamepadPlugEvent& event) {
    std::erase_if(gamepads, [&](const Gamepad& pad) { return pad.id == event.id; });
    if (event.connected) gamepads.push_back({event.id, event.name});
    return true;
}

bool Input::Apply(const GamepadEvent& event) {
    const auto pad = std::ranges::find(gamepads, event.id, &Gamepad::id);
    if (pad == gamepads.end()) return true;
    if (event.control >= PadControl::ButtonSouth) {
        // Axes take each report at once and end on the latest; a button takes one report a frame.
        if (std::ranges::count(padButtonsChanged, std::pair{event.id, event.control})) return false;
        padButtonsChanged.emplace_back(event.id, event.control);
    }
    pad->values[static_cast<int>(event.control)] = event.value;
    return true;
}

bool Input::Apply(const TiltEvent& event) {
    acceleration = event.acceleration;
    return true;
}

bool Input::Apply(const FocusEvent& event) {
    if (!event.focused) {
        LetGo(keys);
        LetGo(mouse.buttons);
        // A key may come up unseen while the focus is away, and a stale entry here would make its
        // next press look like a repeat.
        physicallyDown = {};
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
    }
    FocusChanged.SafeInvoke(event.focused);
    return true;
}

}  // namespace platform
