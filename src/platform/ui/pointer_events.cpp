/*
 * Finds the interface objects under a screen point by walking each canvas's tree from front to
 * back, taking the point into each child's space on the way down.
 */
#include "platform/ui/pointer_events.h"

#include <ranges>

#include "platform/ui/ui_system.h"

namespace platform {
namespace {

/// Collects, front to back, what catches a point given in the object's own space.
void Probe(Object& object, Vec2 local, std::vector<Ref<Object>>& hits) {
    bool caught = false;
    for (const Ref<UiElement>& element : object.GetAll<UiElement>()) {
        if (!element->IsLive()) continue;
        // A refusal rules out the object and its whole subtree, even if an earlier element caught
        // the point.
        if (!element->Admits(local)) return;
        caught = caught || element->Catches(local);
    }
    // Later children are in front, so they go first, and the parent follows them all. Nested
    // canvases are skipped because UiObjectsAt probes each canvas itself.
    for (Object* child : std::views::reverse(object.Children()))
        if (child->IsActive() && !child->Get<Canvas>()) Probe(*child, Affine::Of(*child).Undo(local), hits);
    if (caught) hits.push_back(&object);
}

}  // namespace

void PointerRelay::OnPointerDown(const PointerEvent&) {
    held = true;
    onDown.SafeInvoke();
}

void PointerRelay::Release() {
    // Clears the flag before the event, so a press ended by OnDisable raises onUp once, and the
    // later pointer release does nothing.
    if (std::exchange(held, false)) onUp.SafeInvoke();
}

std::vector<Ref<Object>> UiObjectsAt(Vec2 screenPoint) {
    std::vector<Ref<Object>> hits;
    const std::vector<Ref<Canvas>> canvases = The<UiSystem>().Canvases();
    for (const Ref<Canvas>& canvas : std::views::reverse(canvases))
        Probe(canvas->Owner(), ScreenTransform(canvas->Owner()).Undo(screenPoint), hits);
    return hits;
}

Ref<Object> UiObjectAt(Vec2 screenPoint) {
    const std::vector<Ref<Object>> hits = UiObjectsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsOverUi(Vec2 screenPoint) { return !UiObjectsAt(screenPoint).empty(); }
bool IsPointerOverUi(int pointerId) { return The<UiSystem>().Pointers().IsOverUi(pointerId); }

}  // namespace platform
