#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class UiRect;
}

/// An on-screen stick for the on-foot character.
class UIVirtualJoystick : public Component, public PressHandler, public DragHandler {
public:
    Ref<UiRect> containerRect;
    Ref<UiRect> handleRect;
    float joystickRange = 50;  ///< how far the handle travels
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;

    /// Beyond the rim it goes above 1.
    Event<Vec2> joystickOutputEvent;
    /// The handle's place within the unit circle.
    float joystickXValue = 0;
    float joystickYValue = 0;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Start() override { PlaceHandle(Vec2{0}); }
    void OnDisable() override;
    void PlaceHandle(Vec2 place);
};
