/*
 * Turns a finger's circling round a wheel into a steering value. While the wheel is held, its
 * angle adds up the finger's turns; otherwise it drifts to the angle that matches the car's slide.
 * Update then derives the value from the angle and the slide.
 */
#include "control/mobile/steer_wheel.h"

#include "control/player/car_controller_input.h"
#include "control/player/input_helper.h"
#include "platform/input/input.h"
#include "vehicle/car_controller.h"

namespace Torvik::UI {

void SteerWheelUI::OnPointerDown(const PointerEvent& pointer) {
    WheelIsPressed = true;
    heldByMouse = pointer.id == kMousePointer;
    // Holds the line from finger to centre, not the touch itself. Set here, it keeps the wheel
    // from jumping on the first update.
    PrevTouchPos = Center() - pointer.position;
}

void SteerWheelUI::OnDisable() {
    WheelIsPressed = false;
    CurrentSteerAngle = horizontalControl = 0;
}

void SteerWheelUI::Update() {
    if (WheelIsPressed)
        FollowFinger();
    else
        CurrentSteerAngle =
            MoveTowards(CurrentSteerAngle, Slide() * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * Time().delta);
    Owner().SetLocalRotation(AngleAxis(CurrentSteerAngle, kForward));
    // A wheel resting at the slide's angle gives 0. Without a slide, -90 of 180 gives 0.5.
    horizontalControl = Clamp(Slide() - CurrentSteerAngle / MaxSteerWheelAngle, -1, 1);
}

void SteerWheelUI::FollowFinger() {
    // The touch nearest the centre is taken, so a finger on a pedal elsewhere doesn't turn the
    // wheel.
    const Vec2 finger = heldByMouse ? The<Input>().GetMouse().position : InputHelper::GetNearestTouchPosition(Center());
    const Vec2 spoke = Center() - finger;
    // Only the turn since the last update is added, which lets the wheel go beyond half a turn.
    const float turn = SignedAngle({std::exchange(PrevTouchPos, spoke), 0}, {spoke, 0}, kForward);
    CurrentSteerAngle = Clamp(CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

float SteerWheelUI::Slide() const {
    const Ref<CarController> car = UserInput ? UserInput->Car : nullptr;
    // Counts only above a speed of 1 and not in reverse; a velocity angle of 45 gives 0.5.
    return car && car->VehicleDirection() >= 0 && car->CurrentSpeed > 1 ? car->VelocityAngle / 90 : 0;
}

}  // namespace Torvik::UI
