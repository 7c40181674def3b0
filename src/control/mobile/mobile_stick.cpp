/*
 * Turns a drag into a two-axis value, with MoveKnob updating the position, the value and the icon
 * together.
 */
#include "control/mobile/mobile_stick.h"

#include "platform/ui/image.h"

namespace Torvik {

void MobileStickUI::OnDrag(const PointerEvent& pointer) { MoveKnob(ClampLength(StickPos + pointer.delta, MaxRadius)); }

void MobileStickUI::OnEndDrag(const PointerEvent&) {
    IsPressed = false;
    MoveKnob({});
}

void MobileStickUI::OnDisable() {
    IsPressed = false;
    InputValue = {};
}

void MobileStickUI::MoveKnob(Vec2 position) {
    StickPos = position;
    // The dead zone works on each axis alone: 20 gives 0, and the full 200 gives 170 / 230, about
    // 0.74.
    InputValue = (position - glm::clamp(position, -DeadZone, DeadZone)) / (MaxRadius + DeadZone);
    StickIcon->GetRect().SetAnchoredPosition(position);
}

}  // namespace Torvik
