#pragma once

#include <memory>

#include "vehicle/camera/view_control.h"
#include "vehicle/car_control.h"
#include "vehicle/player/initialize_player.h"

namespace platform {
class InputAction;
class Solvar_SceneManager;
struct ActionContext;
struct Device;
struct Touch;
}  // namespace platform

namespace Torvik {

class CarLighting;
enum class TurnsStates;
struct P1Input;

/// The local player as the driver of a kit car. Keyboard and gamepad reach it through input actions, the on-screen
/// controls through its setters and commands. A command does nothing when what it works on is missing.
class CarControllerInput : public InitializePlayer, public ICarControl, public ViewControl {
public:
    using InputActionDelegate = std::function<void(const ActionContext&)>;

    static inline int GamepadP1no = 0, GamepadP2no = 0;  ///< the choices of the kit's start menu

    Ref<Solvar_SceneManager> sceneManager;  ///< names the car for the starter and the horn
    float HorizontalChangeSpeed = 10;       ///< per second
    float TargetHorizontal = 0;             ///< what the steering moves toward, -1..1
    int User = 0;                           ///< to whom devices are paired

    CarControllerInput();
    ~CarControllerInput() override;

    /// Takes the car's controls, unless an AI driver has them.
    bool Initialize(Ref<VehicleControllers> vehicle) override;
    void Uninitialize() override;

    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brakeReverse; }
    float Horizontal() const override { return horizontal; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }

    void SetAcceleration(float value) { acceleration = value; }
    void SetBrakeReverse(float value) { brakeReverse = value; }
    void SetSteer(float value) { TargetHorizontal = value; }
    void SetPitch(float value) { pitch = value; }
    void SetHandBrake(bool value) { handBrake = value; }
    void SetBoost(bool value) { boost = value; }
    void SetViewDelta(Vec2 value) { ViewDelta = value; }

    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.SafeInvoke(); }
    void TryExitFromCar();
    /// Switches the engine on or off.
    void StartStop();
    void EnterHorn();
    void ExitHorn();
    /// Plays or stops the horn's sound at once, as the horn is held or not.
    void Horn();

    /// Stops listening to the actions for a while; the binding stays.
    void OnSetPause(bool paused);
    void PairWithDevice(const Device* device);
    static bool IsPointerOverUIObject(const Touch& touch);

private:
    void Update() override;
    void OnEnable() override { OnSetPause(false); }
    void OnDisable() override { OnSetPause(true); }
    void OnDestroy() override { ReleaseDevices(); }

    void SubscribeActions();
    /// `phases` is a set of bits over the phases' numbers: 7 is all, 6 started and canceled, 2 started.
    void AddAction(InputAction& action, const InputActionDelegate& actionDelegate, int phases);
    void ReleaseDevices();
    void ReadDebugKeys();
    void Signal(TurnsStates state);
    /// Caches the kit car that the scene manager names; false when there is none.
    bool FindPlayerCar();

    float acceleration = 0, brakeReverse = 0, horizontal = 0, pitch = 0;
    bool handBrake = false, boost = false;
    bool IsFirstPlayer = false;
    Ref<Torvik::CarLighting> CarLighting;
    Ref<CarController> carController;
    std::unique_ptr<P1Input> PlayerInputActions;
    Event<> OnRemoveActions;
};

}  // namespace Torvik
