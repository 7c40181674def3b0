/*
 * Moves a content rectangle behind a fixed window by changing its anchored position, which MoveTo
 * keeps within Travel. Drags and the wheel move it at once, while LateUpdate tracks the speed of a
 * drag, carries a fling on after it and places the thumb.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr float kWheelStep = 80;      ///< units a notch
constexpr float kFriction = 3.5f;     ///< of a fling, per second
constexpr float kSpeedTracking = 25;  ///< how quickly a fling's speed follows the finger, per second
constexpr float kRestingSpeed = 4;    ///< units a second
constexpr float kShortestThumb = 0.1f;

}  // namespace

Vec2 ScrollView::Position() const {
    const Vec2 travel = Travel();
    const Vec2 offset = content->AnchoredPosition();
    // The content's x runs from -travel.x to 0 and its y from 0 to travel.y, hence the two flips.
    // With 200 to travel and an offset of 50 from the top, y is 0.75.
    return {InverseLerp(0, travel.x, -offset.x), 1 - InverseLerp(0, travel.y, offset.y)};
}

void ScrollView::SetPosition(Vec2 position) {
    SettleLayouts();
    velocity = {};
    MoveTo(Vec2{-position.x, 1 - position.y} * Travel());
}

void ScrollView::ScrollIntoView(const UiRect& target) {
    SettleLayouts();
    const Rect view = GetRect().LocalRect();
    const Rect onScreen = target.ScreenRect();
    // Both are zero on an axis where the target is already in view, and then the content stays put
    // on it.
    const Vec2 shortOfMin = glm::max(view.min - GetRect().ScreenToLocal(onScreen.min), Vec2{0});
    const Vec2 pastMax = glm::max(GetRect().ScreenToLocal(onScreen.max) - view.max, Vec2{0});
    velocity = {};
    MoveTo(content->AnchoredPosition() + shortOfMin - pastMax);
}

void ScrollView::LateUpdate() {
    const float seconds = Time().unscaledDelta;
    if (!content || seconds <= 0) return;
    if (dragging)
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, seconds * kSpeedTracking);
    else
        velocity *= Length(velocity) < kRestingSpeed ? 0 : std::exp(-kFriction * seconds);
    // OnDrag has already moved the content, so the speed adds nothing during a drag.
    MoveTo(content->AnchoredPosition() + velocity * (dragging ? 0 : seconds));
    if (thumb) PlaceThumb();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = draggedThisFrame = {};
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const UiRect& view = GetRect();
    // Subtracting two converted points cancels the origin and leaves the movement in the view's
    // own units.
    const Vec2 moved = view.ScreenToLocal(pointer.position) - view.ScreenToLocal(pointer.position - pointer.delta);
    draggedThisFrame += moved;
    MoveTo(content->AnchoredPosition() + moved);
}

void ScrollView::OnWheel(float notches) {
    velocity = {};
    MoveTo(content->AnchoredPosition() + (vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * kWheelStep);
}

Vec2 ScrollView::Travel() const {
    // A switched-off axis multiplies to zero, as does content smaller than the view, and MoveTo
    // then pins it to its start.
    return glm::max(content->Size() - GetRect().Size(), Vec2{0}) * Vec2{horizontal, vertical};
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 travel = Travel();
    content->SetAnchoredPosition({Clamp(position.x, -travel.x, 0), Clamp(position.y, 0, travel.y)});
}

void ScrollView::PlaceThumb() {
    const int axis = vertical ? 1 : 0;
    const bool scrolls = Travel()[axis] > 0.5f;
    thumb->Owner().SetActive(scrolls);
    if (!scrolls) return;
    const float length = std::max(GetRect().Size()[axis] / content->Size()[axis], kShortestThumb);
    // A view of 200 onto 1000 gives a thumb of 0.2; at the top it runs from 0.8 to 1.
    const float start = Position()[axis] * (1 - length);
    if (vertical)
        thumb->SetAnchors({1, start}, {1, start + length});
    else
        thumb->SetAnchors({start, 0}, {start + length, 0});
}

}  // namespace platform
