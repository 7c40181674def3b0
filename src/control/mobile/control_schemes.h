#pragma once

#include "platform/prelude.h"

namespace Torvik {

class ButtonCustom;
class CarController;
class CarControllerInput;

namespace UI {

class SteerWheelUI;

/// A scheme of on-screen driving controls. The pedals answer a press; the other buttons answer a finger that is over
/// them, so it can slide from one to the next.
class BaseControls : public Component {
public:
    Ref<ButtonCustom> AccelerationBtn, BrakeReverseBtn, HandBrakeBtn, BoostBtn;
    Ref<CarControllerInput> UserInput;

    /// Joins the buttons to the input. Once, whether the scheme is shown or not.
    virtual void Init(Ref<CarControllerInput> userInput);
};

/// Steers by two arrows.
class ButtonControls : public BaseControls {
public:
    Ref<ButtonCustom> LeftSteerBtn, RightSteerBtn;

    void Init(Ref<CarControllerInput> userInput) override;
};

/// A scheme that steers by a value which it follows. While that rests at 0, the keyboard and gamepad can steer.
class AnalogueControls : public BaseControls {
protected:
    void Steer(float value);
    void OnDisable() override { Steer(0); }

private:
    float steered = 0;
};

/// Steers by an on-screen wheel.
class SteerWheelControls : public AnalogueControls {
public:
    Ref<UI::SteerWheelUI> SteerWheelUI;

    void Init(Ref<CarControllerInput> userInput) override;

private:
    void Update() override;
};

/// Steers by tilting the device from the way it was held when calibrated.
class AccelerometerControls : public AnalogueControls {
public:
    float DeadZone = 0.15f;    ///< in g
    float Sensitivity = 2.5f;  ///< steering per g beyond that
    float ResponseSpeed = 8;   ///< how fast the steering follows

    void Init(Ref<CarControllerInput> userInput) override;
    void Calibrate();
    Ref<CarController> Car() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float _horizontalAxis = 0;
    Vec3 _initialTilt;
    bool _isCalibrated = false;
};

}  // namespace UI
}  // namespace Torvik
