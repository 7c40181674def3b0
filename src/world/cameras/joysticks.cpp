/*
 * Turns pointer positions into a stick's deflection, or into the distance dragged in a frame.
 */
#include "world/cameras/joysticks.h"

#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"

void ScreenJoystick::OnDrag(const PointerEvent& pointer) {
    const UiRect& base = *Owner().Get<UiRect>();
    // With a gain of 2, a quarter of the width off centre gives 0.5, and half the width or more is
    // held at 1.
    Deflect(ClampLength((base.ScreenToLocal(pointer.position) - base.LocalRect().Center()) / base.Size() * gain, 1));
}

void ScreenJoystick::Deflect(Vec2 direction) {
    InputDirection = {direction, 0};
    Owner().Children().back()->Get<UiRect>()->SetAnchoredPosition(direction * Owner().Get<UiRect>()->Size() / 3.f);
}

void FixedTouchField::OnPointerDown(const PointerEvent& pointer) {
    Pressed = true;
    PointerId = pointer.id;
    PointerOld = pointer.position;
}

void FixedTouchField::Update() {
    const Input& input = The<Input>();
    const auto finger = std::ranges::find(input.Touches(), PointerId, &Touch::id);
    // When no touch has the stored id, the mouse is taken to be dragging.
    const Vec2 position = finger != input.Touches().end() ? finger->position : input.GetMouse().position;
    TouchDist = Pressed ? position - std::exchange(PointerOld, position) : Vec2{};
}
