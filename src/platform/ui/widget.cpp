/*
 * Keeps the hover and press state from pointer events, and turns it into changes of the pen with
 * which the widget and its children are drawn.
 */
#include "platform/ui/widget.h"

#include "platform/scene/engine.h"
#include "platform/ui/pen.h"

namespace platform {
namespace {

constexpr float kHoverLift = 0.12f;
constexpr float kPressedLift = -0.2f;
constexpr float kDisabledOpacity = 0.55f;
constexpr float kDisabledGrey = 0.85f;
constexpr float kReboundTime = 0.12f;  ///< seconds; it makes even the briefest tap visible

}  // namespace

// Only the mouse hovers; other pointers leave the flag as it is.
void Widget::OnPointerEnter(const PointerEvent& pointer) { hovered = hovered || pointer.id == kMousePointer; }
void Widget::OnPointerExit(const PointerEvent& pointer) { hovered = hovered && pointer.id != kMousePointer; }
void Widget::OnPointerDown(const PointerEvent&) { ++presses; }

void Widget::OnPointerUp(const PointerEvent&) {
    // OnDisable may have zeroed the count while a pointer was down, so a late release must not
    // make it negative.
    presses = std::max(presses - 1, 0);
    releasedAt = Time().unscaledNow;
}

void Widget::OnDisable() {
    presses = 0;
    hovered = false;
}

float Widget::PressDepth() const {
    // Falls from 1 to 0 after the release: 0.06 seconds later it is 0.5.
    return IsHeld() ? 1 : Clamp01(1 - static_cast<float>(Time().unscaledNow - releasedAt) / kReboundTime);
}

void Widget::Restyle(Pen& pen) const {
    if (!interactable) {
        pen.opacity *= kDisabledOpacity;
        pen.grey = kDisabledGrey;
        return;
    }
    const float depth = PressDepth();
    pen.lift = Lerp(hovered ? kHoverLift : 0, kPressedLift, depth);
    const float scale = Lerp(1, pressedScale, depth);
    // The offset keeps the rectangle's centre in place, wherever the pivot is.
    pen.toPixels = pen.toPixels * Affine::Scaling(scale, GetRect().LocalRect().Center() * (1 - scale));
}

}  // namespace platform
