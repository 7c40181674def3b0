/*
 * Fits the canvases to the screen at the start of a frame, arranges the elements that wait in the
 * queue, and only then lets the pointers follow the input. The queue is settled again after the
 * late updates. Painting comes through the overlay's callback and walks down each canvas's
 * objects, with a pen that carries transform and opacity from parent to child.
 */
#include "platform/ui/ui_system.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/draw_list.h"

namespace platform {
namespace {

/// Layouts that keep resizing each other carry on in the next frame.
constexpr int kMostLayoutRounds = 32;

}  // namespace

UiSystem::UiSystem() {
    The<Overlay>().paint = [this](QuadList& quads) { Paint(quads); };
}

void UiSystem::Add(Canvas& canvas) {
    // Also removes an earlier entry of this canvas, so adding it again brings it to the front
    // among those of equal sort order.
    std::erase_if(canvases, [&](const Ref<Canvas>& each) { return !each || each == &canvas; });
    canvases.push_back(&canvas);
}

std::vector<Ref<Canvas>> UiSystem::Canvases() const {
    std::vector<Ref<Canvas>> live = canvases;
    std::erase_if(live, [](const Ref<Canvas>& each) { return !each || !each->IsLive(); });
    std::ranges::stable_sort(live, {}, [](const Ref<Canvas>& each) { return each->sortOrder; });
    return live;
}

void UiSystem::Settle() {
    // Elements queued during a round land in the emptied list and wait for the next round.
    for (int round = 0; round < kMostLayoutRounds && !waiting.empty(); ++round)
        for (const Ref<UiElement>& element : std::exchange(waiting, {})) {
            if (!element) continue;
            // Cleared before Arrange, so that a mark set during it stands for the next round.
            element->queued = false;
            if (element->IsLive()) Guarded([&] { element->Arrange(); });
        }
}

void UiSystem::BeginFrame() {
    for (const Ref<Canvas>& canvas : Canvases()) canvas->FitToScreen();
    Settle();
    pointers.Follow(The<Input>());
}

void UiSystem::Paint(QuadList& quads) {
    DrawList list(quads, screenAtlas, The<Screen>().Size().y);
    for (const Ref<Canvas>& canvas : Canvases())
        DrawTree(canvas->Owner(), list, {ScreenTransform(canvas->Owner()), canvas->ScaleFactor()});
}

Affine ScreenTransform(const Object& object) {
    // A canvas ends the climb, with its origin at the middle of the screen: (960, 540) on one of
    // 1920 by 1080.
    if (const Ref<Canvas> canvas = object.Get<Canvas>())
        return Affine::Scaling(canvas->ScaleFactor(), The<Screen>().Size() * 0.5f);
    const Ref<Object> parent = object.Parent();
    return parent ? ScreenTransform(*parent) * Affine::Of(object) : Affine::Of(object);
}

void DrawTree(const Object& object, DrawList& list, Pen pen) {
    std::vector<Ref<UiElement>> elements = object.GetAll<UiElement>();
    std::erase_if(elements, [](const Ref<UiElement>& each) { return !each->IsLive(); });
    // All elements restyle the pen before any of them draws, so a widget also affects those listed
    // ahead of it on its object. The pen is a copy, which keeps the change from siblings.
    for (const Ref<UiElement>& element : elements) element->Restyle(pen);
    if (pen.opacity <= 0) return;
    for (const Ref<UiElement>& element : elements) element->Draw(list, pen);
    for (const Object* child : object.Children())
        if (child->IsActive() && !child->Get<Canvas>()) DrawTree(*child, list, pen.Into(*child));
}

}  // namespace platform
