#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"

namespace Torvik {

class CarControllerInput;

namespace UI {

/// The on-screen steering wheel. Let go, it settles at the angle of the car's slide, where it steers straight.
class SteerWheelUI : public Component, public PressHandler {
public:
    float MaxSteerWheelAngle = 180;
    float SteerWheelToDefaultSpeed = 360;  ///< degrees per second
    Ref<CarControllerInput> UserInput;     ///< without it, or its car, the wheel settles at the centre

    void Init(Ref<CarControllerInput> userInput) { UserInput = userInput; }
    /// -1..1; clockwise steers right.
    float HorizontalControl() const { return horizontalControl; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { WheelIsPressed = false; }

private:
    void Update() override;
    void OnDisable() override;
    void FollowFinger();
    /// The car's slide as a share of a right angle; 0 unless it is moving forwards.
    float Slide() const;
    Vec2 Center() const { return Owner().Position(); }

    float horizontalControl = 0;
    float CurrentSteerAngle = 0;  ///< anticlockwise
    bool WheelIsPressed = false;
    bool heldByMouse = false;
    Vec2 PrevTouchPos;  ///< from the finger to the centre
};

}  // namespace UI
}  // namespace Torvik
