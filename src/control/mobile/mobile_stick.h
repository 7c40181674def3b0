#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Image;
}

namespace Torvik {

/// An on-screen stick: a drag anywhere on its area moves the knob.
class MobileStickUI : public Component, public DragHandler {
public:
    Ref<Image> StickIcon;   ///< the knob
    float MaxRadius = 200;  ///< its travel
    float DeadZone = 30;    ///< on each axis

    Vec2 InputValue;  ///< full travel gives somewhat less than 1
    bool IsPressed = false;

    void OnBeginDrag(const PointerEvent&) override { IsPressed = true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnDisable() override;
    void MoveKnob(Vec2 position);

    Vec2 StickPos;
};

}  // namespace Torvik
