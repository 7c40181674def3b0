/*
 * Turns the on-screen controls into one set of driver inputs, written afresh in every Update. Each
 * control keeps track of the pointers on it and of where the latest one is; the component that
 * gathers them shows the steering of the chosen mode, reads the controls, and turns the wheel and
 * moves the knobs to match. The wheel's angle and the lever's place outlast a frame, while the
 * other inputs follow from what is held now.
 */
#include "platform/kits/solvar_mobile_buttons.h"

#include "platform/input/input.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_scene_manager.h"

namespace platform {
namespace {

constexpr float kWheelLock = 120;         ///< degrees each way
constexpr float kWheelReturnSpeed = 480;  ///< degrees per second
constexpr float kFullTilt = 0.45f;        ///< g

/// Moves a knob from the middle of its control, by shares of the room that it has.
void PlaceKnob(Object& knob, const Solvar_UIController& control, Vec2 place) {
    UiRect& rect = *knob.Get<UiRect>();
    rect.SetAnchoredPosition(place * (control.GetRect().Size() - rect.Size()) / 2.f);
}

}  // namespace

void Solvar_UIController::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    heldByMouse = pointer.id == kMousePointer;
    // Sets the finger's place at the press itself, since a finger that does not move sends no
    // drag.
    OnDrag(pointer);
}

void Solvar_UIController::OnPointerEnter(const PointerEvent& pointer) {
    Widget::OnPointerEnter(pointer);
    if (pointer.id == kMousePointer) return;
    ++fingersOver;
    heldByMouse = false;
}

void Solvar_UIController::OnPointerExit(const PointerEvent& pointer) {
    Widget::OnPointerExit(pointer);
    // OnDisable zeroes the count, so an exit that arrives afterwards must not take it below zero.
    if (pointer.id != kMousePointer) fingersOver = std::max(fingersOver - 1, 0);
}

void Solvar_UIController::OnDisable() {
    Widget::OnDisable();
    fingersOver = 0;
}

void Solvar_UIController::OnDrag(const PointerEvent& pointer) {
    const Vec2 middle = Owner().TransformPoint({GetRect().LocalRect().Center(), 0});
    // Dividing by half the scaled size gives the share: 100 pixels right of the middle of a
    // control 400 wide is 0.5. A finger dragged outside gives more than 1.
    finger = (pointer.position - middle) / (GetRect().Size() * Vec2{Owner().Scale()} / 2.f);
}

void Solvar_MobileButtons::Update() {
    const MobileController mode = The<Solvar_Settings>().mobileController;
    ShowMode(mode);
    const Ref<Drivetrain> car = Solvar_SceneManager::Instance()->OnPlayerVehicle<Drivetrain>();
    // A vehicle without a drivetrain has a boost of its own.
    boostButton->Owner().SetActive(!car || car->engine.boost > 0);
    // The stick also works the pedals, with a dead zone of 0.25 and full effect at 0.8; pushed to
    // 0.525 it gives half throttle. The stronger of button and stick counts.
    const float pushed = MoveStick().y;
    controls->touch = {.accelerator = std::max(Throttle(), InverseLerp(0.25f, 0.8f, pushed)),
                       .brake = std::max<float>(brakeButton->IsDown(), InverseLerp(-0.25f, -0.8f, pushed)),
                       .steer = Steering(mode),
                       .handbrake = handbrakeButton->IsDown(),
                       .boost = boostButton->IsDown(),
                       .horn = hornButton->IsDown(),
                       .lever = MoveLever()};
}

void Solvar_MobileButtons::OnDisable() {
    // Nothing rewrites the inputs while this is off, so a held pedal would otherwise stay pressed.
    if (controls) controls->touch = {};
    The<Input>().accelerometerEnabled = false;
}

void Solvar_MobileButtons::ShowMode(MobileController mode) {
    leftButton->Owner().SetActive(mode == MobileController::TouchScreen);
    rightButton->Owner().SetActive(mode == MobileController::TouchScreen);
    steeringWheel->Owner().SetActive(mode == MobileController::SteeringWheel);
    joystick->Owner().SetActive(mode == MobileController::Joystick);
    The<Input>().accelerometerEnabled = mode == MobileController::Gyro;
}

float Solvar_MobileButtons::Throttle() const {
    if (!useGradualThrottle) return gasButton->IsDown();
    // Any touch gives at least a tenth. A finger at -0.1 is halfway up the range and gives 0.55.
    return gradualGasButton->IsDown() ? Lerp(0.1f, 1, InverseLerp(-0.9f, 0.7f, gradualGasButton->Finger().y)) : 0;
}

float Solvar_MobileButtons::Steering(MobileController mode) {
    switch (mode) {
        case MobileController::Gyro:
            return Clamp(The<Input>().Acceleration().x / kFullTilt, -1, 1);
        case MobileController::SteeringWheel:
            return TurnWheel();
        case MobileController::Joystick:
            return MoveStick().x;
        default:
            // Holding both buttons cancels out to 0.
            return rightButton->IsDown() - leftButton->IsDown();
    }
}

float Solvar_MobileButtons::TurnWheel() {
    if (steeringWheel->IsDown()) {
        const float bearing = Degrees(std::atan2(steeringWheel->Finger().x, steeringWheel->Finger().y));
        // The wheel turns by the change in bearing since the last frame, so grabbing it anywhere
        // does not make it jump. DeltaAngle carries it past the bottom: from 170 to -170 degrees
        // counts as 20.
        wheelAngle = Clamp(wheelAngle + DeltaAngle(grabbedAt.value_or(bearing), bearing), -kWheelLock, kWheelLock);
        grabbedAt = bearing;
    } else {
        // From full lock it is back in the middle after a quarter of a second.
        wheelAngle = MoveTowards(wheelAngle, 0, kWheelReturnSpeed * Time().delta);
        grabbedAt.reset();
    }
    steeringWheel->Owner().SetLocalRotation(Euler(0, 0, -wheelAngle));
    return wheelAngle / kWheelLock;
}

Vec2 Solvar_MobileButtons::MoveStick() {
    // The factor gives full deflection before the finger reaches the edge, at about 0.71. Each
    // axis is limited by itself, so a diagonal can reach full steering and full throttle together,
    // while the knob is kept within a circle.
    const Vec2 stick = joystick->IsDown() ? glm::clamp(joystick->Finger() * 1.4f, -1.f, 1.f) : Vec2{};
    PlaceKnob(*joystickKnob, *joystick, ClampLength(stick, 1));
    return stick;
}

std::optional<int> Solvar_MobileButtons::MoveLever() {
    if (!gearLever->IsLive()) return {};
    // A finger more than a third of the way from the middle selects 1 or -1, anything nearer 0.
    // The lever stays there when let go.
    if (gearLever->IsDown()) lever = std::lround(Clamp(gearLever->Finger().y * 1.5f, -1, 1));
    PlaceKnob(*gearKnob, *gearLever, {0, lever});
    return lever;
}

}  // namespace platform
