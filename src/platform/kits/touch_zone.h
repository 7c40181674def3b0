#pragma once

#include "platform/ui/pointer_events.h"

namespace platform {

/// An area of the screen that is dragged to look around. In each frame of a drag it reports how fast the finger
/// moves, and once more, as zero, when the finger lifts.
class TouchZone : public Component, public PressHandler, public DragHandler {
public:
    Vec2 scale{1};  ///< what a speed of one height of the zone per second is reported as
    Event<Vec2> output;

    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnDrag(const PointerEvent& event) override { travel += event.delta; }
    void OnPointerUp(const PointerEvent&) override { Release(); }

private:
    void Update() override;
    void OnDisable() override { Release(); }
    void Release();

    Vec2 travel{0};  ///< pixels since the last report
    bool held = false;
};

}  // namespace platform
