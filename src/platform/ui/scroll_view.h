#pragma once

#include "platform/ui/element.h"
#include "platform/ui/pointer_events.h"

namespace platform {

/// A window onto a larger child, moved by dragging, flinging and the wheel. It cuts off what lies outside.
class ScrollView : public Mask, public PressHandler, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;  ///< a child whose anchor and pivot are at the top left
    bool horizontal = false;
    bool vertical = true;
    Ref<UiRect> thumb;  ///< a child that shows which part is in view; optional

    /// From 0 to 1 on each axis: x is 0 at the left end, y is 0 at the bottom.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void ScrollToTop() { SetPosition({0, 1}); }
    void ScrollToBottom() { SetPosition({0, 0}); }
    /// Moves as little as will show all of `target`, which lies somewhere in the content.
    void ScrollIntoView(const UiRect& target);

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool Catches(Vec2 local) const override { return Admits(local); }
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

    Vec2 Travel() const;
    void MoveTo(Vec2 position);
    void PlaceThumb();

    Vec2 velocity{0};  ///< units a second
    Vec2 draggedThisFrame{0};
    bool dragging = false;
};

}  // namespace platform
