/*
 * Queues elements for layout, and lets groups and masks alter the pen that draws their object and
 * all below it.
 */
#include "platform/ui/element.h"

#include "platform/ui/ui_system.h"

namespace platform {

UiRect& UiElement::GetRect() const {
    if (!rect) rect = Owner().GetOrAdd<UiRect>();
    return *rect;
}

void UiElement::Invalidate() {
    // While the flag is set, further calls add nothing to the queue.
    if (!std::exchange(queued, true)) The<UiSystem>().Queue(*this);
}

void CanvasGroup::Restyle(Pen& pen) const { pen.opacity *= Clamp01(opacity); }

void Mask::Restyle(Pen& pen) const {
    const Rect area = GetRect().LocalRect();
    if (!round) return pen.ClipTo(area);
    constexpr int kSides = 48;
    std::vector<HalfPlane> sides;
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        // A tangent to the ellipse: the unit circle's point and direction are both stretched by
        // the rectangle's size. The 48 tangents together enclose it.
        sides.push_back({area.Center() + outward * area.Size() * 0.5f, Vec2{-outward.y, outward.x} * area.Size()});
    }
    pen.ClipTo(sides);
}

void SettleLayouts() { The<UiSystem>().Settle(); }

}  // namespace platform
