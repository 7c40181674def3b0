/*
 * Joins on-screen controls to the car's input in two ways. Buttons are hooked once, in Init, to
 * setters that fire on pairs of begin and end events. The wheel and the tilt scheme are read in
 * every Update instead, and pass their value through Steer, which decides whether to write it.
 */
#include "control/mobile/control_schemes.h"

#include "control/mobile/button_custom.h"
#include "control/mobile/steer_wheel.h"
#include "control/player/car_controller_input.h"
#include "control/player/input_helper.h"
#include "platform/input/input.h"

namespace Torvik::UI {
namespace {

/// Has the setter given `value` when one event comes, and its resting value when the other does.
template <class T>
void Between(Event<>& begin, Event<>& end, CarControllerInput& input, void (CarControllerInput::*set)(T), T value) {
    begin.Subscribe(&input, [&input, set, value] { (input.*set)(value); });
    // T{} is 0 for an axis and false for a switch.
    end.Subscribe(&input, [&input, set] { (input.*set)(T{}); });
}

void WhilePressed(ButtonCustom& button, CarControllerInput& input, void (CarControllerInput::*set)(float)) {
    Between(button.OnPointerDownAction, button.OnPointerUpAction, input, set, 1.f);
}

template <class T>
void WhileOver(ButtonCustom& button, CarControllerInput& input, void (CarControllerInput::*set)(T), T value) {
    Between(button.OnPointerEnterAction, button.OnPointerExitAction, input, set, value);
}

}  // namespace

void BaseControls::Init(Ref<CarControllerInput> userInput) {
    UserInput = userInput;
    WhilePressed(*AccelerationBtn, *UserInput, &CarControllerInput::SetAcceleration);
    WhilePressed(*BrakeReverseBtn, *UserInput, &CarControllerInput::SetBrakeReverse);
    WhileOver(*HandBrakeBtn, *UserInput, &CarControllerInput::SetHandBrake, true);
    WhileOver(*BoostBtn, *UserInput, &CarControllerInput::SetBoost, true);
}

void ButtonControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    WhileOver(*LeftSteerBtn, *UserInput, &CarControllerInput::SetSteer, -1.f);
    WhileOver(*RightSteerBtn, *UserInput, &CarControllerInput::SetSteer, 1.f);
}

void AnalogueControls::Steer(float value) {
    // The value is written while it or the one before is not 0. Going from 0.4 to 0 thus writes a
    // single 0 to let go of the steering, and later zeros leave it to other devices. Before Init
    // there is no input to write to.
    if ((std::exchange(steered, value) != 0 || value != 0) && UserInput) UserInput->TargetHorizontal = value;
}

void SteerWheelControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    SteerWheelUI->Init(userInput);
}

void SteerWheelControls::Update() { Steer(SteerWheelUI->HorizontalControl()); }

void AccelerometerControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    // The device may be held differently when the player comes back, so the neutral tilt is taken
    // again.
    The<Input>().FocusChanged.Subscribe(this, [this](bool focused) {
        if (focused) Calibrate();
    });
    Calibrate();
}

void AccelerometerControls::Calibrate() {
    _initialTilt = InputHelper::GetAccelerometerData();
    _isCalibrated = true;
    LogInfo("Accelerometer calibrated!");
}

// Valid only after Init, which sets UserInput.
Ref<CarController> AccelerometerControls::Car() const { return UserInput->Car; }

void AccelerometerControls::OnEnable() {
    // The sensor is switched on before Calibrate reads it.
    InputHelper::EnableAccelerometer();
    Calibrate();
}

void AccelerometerControls::OnDisable() {
    InputHelper::DisableAccelerometer();
    // Cleared so that the next use doesn't start from an old lean; the base class then lets go of
    // the steering.
    _horizontalAxis = 0;
    AnalogueControls::OnDisable();
}

void AccelerometerControls::Update() {
    if (!_isCalibrated) return;
    const float tilt = InputHelper::GetAccelerometerData().x - _initialTilt.x;
    // Subtracting the clamped tilt removes the dead zone without a jump at its edge. With the
    // defaults, 0.1 g gives 0, 0.25 g gives (0.25 - 0.15) * 2.5 = 0.25, and full lock comes at
    // 0.55 g.
    const float wanted = Clamp((tilt - Clamp(tilt, -DeadZone, DeadZone)) * Sensitivity, -1, 1);
    _horizontalAxis = Lerp(_horizontalAxis, wanted, ResponseSpeed * Time().delta);
    // Lerp closes only a share of the gap each time, so the last bit is snapped. Steer needs an
    // exact 0 before other devices can steer.
    if (std::abs(_horizontalAxis - wanted) < 1e-3f) _horizontalAxis = wanted;
    Steer(_horizontalAxis);
}

}  // namespace Torvik::UI
