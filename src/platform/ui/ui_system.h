#pragma once

#include "platform/scene/engine.h"
#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pen.h"
#include "platform/ui/pointer_tracker.h"

namespace platform {

struct QuadList;

/// Runs the screen canvases: fits them, hands them the pointers, and settles their layouts.
class UiSystem : public Service {
public:
    UiSystem();

    void Add(Canvas& canvas);
    /// The live ones, back to front.
    std::vector<Ref<Canvas>> Canvases() const;
    void Queue(UiElement& element) { waiting.push_back(&element); }
    void Settle();
    const PointerTracker& Pointers() const { return pointers; }
    Atlas& WorldAtlas() { return worldAtlas; }

    /// After the devices have been read.
    int Order() const override { return -80; }

private:
    void BeginFrame() override;
    void AfterLateUpdate() override { Settle(); }
    void Paint(QuadList& quads);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<UiElement>> waiting;
    PointerTracker pointers;
    Atlas screenAtlas{2048, false};
    Atlas worldAtlas{1024, true};
};

/// From an object's space to screen pixels.
Affine ScreenTransform(const Object& object);
/// Draws an object and all that is active below it, but for other canvases.
void DrawTree(const Object& object, DrawList& list, Pen pen);

}  // namespace platform
