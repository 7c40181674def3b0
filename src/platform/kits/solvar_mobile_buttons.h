#pragma once

#include "platform/kits/driver_controls.h"
#include "platform/kits/solvar_settings.h"
#include "platform/ui/widget.h"

namespace platform {

/// An on-screen control that is held or moved, and knows where the finger on it is.
class Solvar_UIController : public Widget, public DragHandler {
public:
    bool slidesOn = false;  ///< a finger holds it by being over it, wherever that finger landed

    bool IsDown() const { return slidesOn && !heldByMouse ? fingersOver > 0 : IsHeld(); }
    /// From -1 to 1 across its size, right and up from its centre, along the screen's axes.
    Vec2 Finger() const { return finger; }
    std::string_view Kind() const override { return "button"; }

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnDisable() override;

    Vec2 finger;
    int fingersOver = 0;
    bool heldByMouse = false;
};

/// The on-screen driving controls. It shows the steering of the chosen mobile control mode, and feeds `controls`.
class Solvar_MobileButtons : public Component {
public:
    Ref<DriverControls> controls;
    Ref<Solvar_UIController> gasButton, gradualGasButton, brakeButton, handbrakeButton, boostButton, hornButton;
    Ref<Solvar_UIController> leftButton, rightButton, steeringWheel, joystick, gearLever;
    Ref<Object> joystickKnob, gearKnob;
    bool useGradualThrottle = false;  ///< the higher the finger on `gradualGasButton`, the more throttle

private:
    void Update() override;
    void OnDisable() override;

    void ShowMode(MobileController mode);
    float Throttle() const;
    float Steering(MobileController mode);
    float TurnWheel();
    Vec2 MoveStick();
    std::optional<int> MoveLever();

    float wheelAngle = 0;  ///< clockwise
    std::optional<float> grabbedAt;
    int lever = 1;
};

}  // namespace platform
