/*
 * Turns the drag events of one finger into an angle that callers poll, without knowing the
 * instance, through the static `DragDelta`.
 */
#include "platform/kits/solvar_mobile_drag.h"

#include "platform/render/screen.h"

namespace platform {

Vec2 Solvar_MobileUIDrag::DragDelta() {
    // `delta` outlives its frame, so without the frame stamp a resting finger would keep turning
    // the view.
    return IsDragging() && dragged->deltaFrame == Time().frame ? dragged->delta : Vec2{};
}

void Solvar_MobileUIDrag::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    dragged = this;
    pointer = event.id;
}

void Solvar_MobileUIDrag::OnDrag(const PointerEvent& event) {
    if (pointer != event.id) return;
    delta = event.delta * degreesPerScreenHeight / The<Screen>().Size().y;
    deltaFrame = Time().frame;
}

void Solvar_MobileUIDrag::OnEndDrag(const PointerEvent& event) {
    if (pointer == event.id) pointer.reset();
}

}  // namespace platform
