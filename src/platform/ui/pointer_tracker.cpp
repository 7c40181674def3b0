/*
 * Turns device state into hover, press, drag and wheel messages, keeping one record for the mouse
 * and one for each touch id. Follow runs the same steps for both: Move updates the position and
 * has Hover rebuild the chain of objects underneath, then Press picks its receivers from that
 * chain, and Release lets go of them. The order matters, because Press and the click test in
 * Release both read the chain that Move has just refreshed.
 */
#include "platform/ui/pointer_tracker.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 0.012f;  ///< of the screen's height

template <class Handler>
std::vector<Ref<Handler>> LiveHandlers(const Ref<Object>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const Ref<Component>& component : object->GetAll<Component>())
        if (const Ref<Handler> handler = component.As<Handler>(); handler && component->IsLive())
            handlers.push_back(handler);
    return handlers;
}

template <class Handler>
Ref<Object> Receiver(Ref<Object> object) {
    while (object && LiveHandlers<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<Object>& object, void (Handler::*message)(Parameter), const Argument& argument) {
    // The handlers are collected before the first message, so a handler that changes the object's
    // components does not disturb this loop. A null object gives an empty list, so callers may
    // pass one.
    for (const Ref<Handler>& handler : LiveHandlers<Handler>(object))
        if (handler) Guarded([&] { (handler.Get()->*message)(argument); });
}

bool Holds(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return object && std::ranges::count(objects, object.Get(), &Ref<Object>::Get) > 0;
}

/// A press anywhere else ends the typing.
void TakeFocusFromOthers(const Ref<Object>& pressed) {
    // A press on empty space arrives as null and also ends the typing; a press on the focused
    // field itself does not.
    if (const Ref<InputField> field = InputField::Focused(); field && pressed != &field->Owner()) field->Unfocus();
}

}  // namespace

void PointerTracker::Follow(const Input& input) {
    FollowMouse(input);
    // The loop runs over a copy, so nothing a handler does can change the list under it.
    for (const Touch& touch : std::vector(input.Touches())) {
        Pointer& finger = fingers[touch.id];
        finger.event.id = touch.id;
        // A new finger starts where it lands, so the delta in Move is zero rather than a jump from
        // the default position.
        if (touch.phase == TouchPhase::Began) finger.event.position = touch.position;
        Move(finger, touch.position, true);
        if (touch.phase == TouchPhase::Began) Press(finger);
        if (touch.InProgress()) continue;
        // Release comes before the hover is cleared, since a click needs the pressed object in the
        // chain. A touch that finishes in another phase than Ended gets its up message but no
        // click.
        Release(finger, touch.phase == TouchPhase::Ended);
        Hover(finger, nullptr);
        fingers.erase(touch.id);
    }
}

bool PointerTracker::IsOverUi(int id) const {
    if (id == kMousePointer) return !mouse.hovered.empty();
    const auto finger = fingers.find(id);
    return finger != fingers.end() && !finger->second.hovered.empty();
}

void PointerTracker::FollowMouse(const Input& input) {
    const Mouse& device = input.GetMouse();
    const ButtonState button = device.Button(MouseButton::Left);
    if (device.position != mouse.event.position || button.pressed) mousePresent = true;
    // Touches win over a mouse that moved in the same frame. The mouse then stays absent until it
    // moves or is pressed again.
    if (!input.Touches().empty() || input.cursorLocked) mousePresent = false;
    Move(mouse, device.position, mousePresent);
    if (button.pressed) Press(mouse);
    // Runs in every frame without the button held; with nothing pressed or dragged, it sends
    // nothing.
    if (!button.held) Release(mouse, button.released);
    if (device.scroll.y != 0) Tell(Receiver<WheelHandler>(mouse.Under()), &WheelHandler::OnWheel, device.scroll.y);
}

void PointerTracker::Move(Pointer& pointer, Vec2 position, bool present) {
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    Hover(pointer, present ? UiObjectAt(position) : nullptr);
    if (pointer.dragged && pointer.event.delta != Vec2{0}) Drag(pointer);
}

void PointerTracker::Hover(Pointer& pointer, Ref<Object> under) {
    std::vector<Ref<Object>> now;
    for (; under; under = under->Parent()) now.push_back(under);
    // The new chain is stored before any message goes out. Moving from A to B inside the same
    // panel P turns {A, P} into {B, P}: A gets the exit, then B the enter, and P hears nothing.
    const std::vector<Ref<Object>> before = std::exchange(pointer.hovered, now);
    for (const Ref<Object>& object : before)
        if (!Holds(now, object)) Tell(object, &HoverHandler::OnPointerExit, pointer.event);
    for (const Ref<Object>& object : now)
        if (!Holds(before, object)) Tell(object, &HoverHandler::OnPointerEnter, pointer.event);
}

void PointerTracker::Drag(Pointer& pointer) {
    if (!pointer.dragging) {
        // A control that also took the press follows at once; a list waits, since the touch may be meant as a tap.
        const bool eager = pointer.dragged == pointer.pressed && !pointer.dragged->Get<ScrollView>();
        const float moved = Length(pointer.event.position - pointer.event.pressPosition);
        // On a screen 1000 high, a drag that is not eager begins once the pointer is 12 from where
        // it was pressed.
        if (!eager && moved < kDragThreshold * The<Screen>().Size().y) return;
        pointer.dragging = true;
        // When the drag belongs to another object, such as a list around a button, the pressed one
        // gets its up message now. Clearing it here means that Release can no longer click it.
        if (pointer.pressed != pointer.dragged)
            Tell(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
        Tell(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
    }
    Tell(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void PointerTracker::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    // The two receivers are looked up separately, so they may be different ancestors, or null.
    pointer.pressed = Receiver<PressHandler>(pointer.Under());
    pointer.dragged = Receiver<DragHandler>(pointer.Under());
    TakeFocusFromOthers(pointer.pressed);
    Tell(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerTracker::Release(Pointer& pointer, bool mayClick) {
    const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<Object> dragged = std::exchange(pointer.dragged, nullptr);
    Tell(pressed, &PressHandler::OnPointerUp, pointer.event);
    if (mayClick && Holds(pointer.hovered, pressed)) Tell(pressed, &PressHandler::OnPointerClick, pointer.event);
    if (std::exchange(pointer.dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, pointer.event);
}

}  // namespace platform
