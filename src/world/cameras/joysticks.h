#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

/// An on-screen stick. Its object is the base, and that object's last child the knob.
class ScreenJoystick : public Component, public PressHandler, public DragHandler {
public:
    Vec3 InputDirection;  ///< at most 1 long, with z always 0

protected:
    /// `gain` is the output for a pointer one whole width (or height) from the centre.
    explicit ScreenJoystick(Vec2 gain) : gain(gain) {}

private:
    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Deflect({}); }
    void OnDisable() override { Deflect({}); }
    void Deflect(Vec2 direction);

    const Vec2 gain;
};

/// Vertical.
struct JoyStick : ScreenJoystick {
    JoyStick() : ScreenJoystick({0, 2}) {}
};
/// Horizontal.
struct JoyStickYaty : ScreenJoystick {
    JoyStickYaty() : ScreenJoystick({2, 0}) {}
};
/// Both axes, full at the rim.
struct JoyStick3 : ScreenJoystick {
    JoyStick3() : ScreenJoystick({2, 2}) {}
};
/// Both axes, half at the rim.
struct joy : ScreenJoystick {
    joy() : ScreenJoystick({1, 1}) {}
};

/// An area that is dragged, by a finger or the mouse.
class FixedTouchField : public Component, public PressHandler {
public:
    Vec2 TouchDist;  ///< pixels since the last frame
    bool Pressed = false;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Pressed = false; }
    void OnDisable() override { Pressed = false; }
    void Update() override;

    Vec2 PointerOld;
    int PointerId = 0;
};
