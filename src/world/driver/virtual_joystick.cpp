#include "world/driver/virtual_joystick.h"

#include "platform/ui/ui_rect.h"

namespace {

constexpr float kOutputAcross = 2.5f;  ///< from one side of the container to the other

}  // namespace

void UIVirtualJoystick::OnDrag(const PointerEvent& event) {
    const Vec2 pull = containerRect->ScreenToLocal(event.position) / containerRect->Size() * kOutputAcross;
    const Vec2 signs(invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1);
    joystickOutputEvent.SafeInvoke(pull * signs * magnitudeMultiplier);
    PlaceHandle(ClampLength(pull, 1));
}

void UIVirtualJoystick::OnPointerUp(const PointerEvent&) {
    joystickOutputEvent.SafeInvoke(Vec2{0});
    PlaceHandle(Vec2{0});
}

void UIVirtualJoystick::OnDisable() {
    // Hidden under the finger, it would never hear it lift.
    if (joystickXValue != 0 || joystickYValue != 0) OnPointerUp({});
}

void UIVirtualJoystick::PlaceHandle(Vec2 place) {
    if (!handleRect) return;
    handleRect->SetAnchoredPosition(place * joystickRange);
    joystickXValue = place.x;
    joystickYValue = place.y;
}
