// How the player's input takes a car, and follows the actions and the debug keys.

#include "control/actions/input_actions.h"
#include "control/ai/base_driver.h"
#include "control/player/car_controller_input.h"
#include "platform/input/input.h"
#include "platform/input/input_users.h"
#include "platform/ui/pointer_events.h"
#include "vehicle/car_controller.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/player/game_controller.h"
#include "vehicle/settings.h"

namespace Torvik {
namespace {

constexpr int kEveryPhase = 7;
constexpr int kPressAndRelease = 6;
constexpr int kPress = 2;
constexpr float kTimeScaleStep = 0.1f;

// An action's name and the method it drives; a new control is a new row in the table for its kind
// of method.
template <class Method>
struct Row {
    std::string_view action;
    Method method;
};

using Self = CarControllerInput;

constexpr Row<void (Self::*)(float)> kAxes[]{
    {"Acceleration", &Self::SetAcceleration},
    {"BrakeReverse", &Self::SetBrakeReverse},
    {"Steer", &Self::SetSteer},
    {"Pitch", &Self::SetPitch},
};

constexpr Row<void (Self::*)(bool)> kHeld[]{{"HandBrake", &Self::SetHandBrake}, {"Boost", &Self::SetBoost}};

constexpr Row<void (Self::*)()> kCommands[]{
    {"NextGear", &Self::NextGear},
    {"PrevGear", &Self::PrevGear},
    {"Lights", &Self::SwitchLights},
    {"LeftTurnSignal", &Self::SwitchLeftTurnSignal},
    {"RightTurnSignal", &Self::SwitchRightTurnSignal},
    {"Alarm", &Self::SwitchAlarm},
    {"ResetCar", &Self::ResetCar},
    {"RestoreCar", &Self::RestoreCar},
    {"ChangeView", &Self::ChangeView},
    {"ConnectTrailer", &Self::ConnectTrailer},
    {"EnterExit", &Self::TryExitFromCar},
};

}  // namespace

CarControllerInput::CarControllerInput() = default;
CarControllerInput::~CarControllerInput() = default;

// Builds a fresh action set and subscribes to it whether or not there is a car, then takes the
// car's control. The result is the base class's IsInitialized, which does not tell whether an AI
// driver kept the controls.
bool CarControllerInput::Initialize(Ref<VehicleControllers> vehicle) {
    InitializePlayer::Initialize(vehicle);
    PlayerInputActions = std::make_unique<P1Input>();
    IsFirstPlayer = true;
    // A rig bound while hidden, as under a flying drone, listens only once it is shown.
    OnSetPause(!Owner().IsActive() || !Enabled());
    SubscribeActions();
    if (Car) {
        CarLighting = Car->Owner().Get<Torvik::CarLighting>();
        // The car's own component is asked rather than CarControl, so an AI driver keeps the car
        // even before it has set itself there.
        if (!Car->Owner().Get<ICarControl>().As<PositioningAIControl>()) Car->CarControl = this;
    }
    return IsInitialized;
}

void CarControllerInput::Uninitialize() {
    // Cleared only while it is still this player, so that a driver who has taken over since keeps
    // the car.
    if (Car && Car->CarControl == this) Car->CarControl = nullptr;
    ReleaseDevices();
    CarLighting = nullptr;
    InitializePlayer::Uninitialize();
}

void CarControllerInput::SubscribeActions() {
    ActionMap& actions = PlayerInputActions->Input;
    // The lambdas outlive the loop, so each keeps its own copy of the row. Every phase is followed
    // because a release must reach the setter as well as a change.
    for (const auto& row : kAxes)
        AddAction(
            actions[row.action], [this, row](auto& context) { (this->*row.method)(context.value.x); }, kEveryPhase);
    for (const auto& row : kHeld) {
        // Started gives true and canceled gives false; without the canceled phase the handbrake
        // would stay on after its release.
        const auto hold = [this, row](auto& context) { (this->*row.method)(context.phase == ActionPhase::Started); };
        AddAction(actions[row.action], hold, kPressAndRelease);
    }
    // Followed on the press alone: with the release as well, one press would run NextGear twice.
    for (const auto& row : kCommands)
        AddAction(
            actions[row.action], [this, row](auto&) { (this->*row.method)(); }, kPress);
    const auto look = [this](const ActionContext& context) {
        ViewDelta = context.value;
        ViewDeltaFromGamepad = context.device && context.device->kind == DeviceKind::Gamepad;
    };
    AddAction(actions["ViewDelta"], look, kEveryPhase);
}

void CarControllerInput::AddAction(InputAction& action, const InputActionDelegate& actionDelegate, int phases) {
    for (const auto& [phase, event] : {std::pair{ActionPhase::Started, &action.started},
                                       {ActionPhase::Performed, &action.performed},
                                       {ActionPhase::Canceled, &action.canceled}}) {
        // All bits of the phase's number must be in the set: 6 holds the 2 of started, so a press
        // is followed, while a number that shares only some of its bits is passed over.
        if ((phases & static_cast<int>(phase)) != static_cast<int>(phase)) continue;
        event->Subscribe(this, actionDelegate);
        // The step holds the set, which a later binding may replace first.
        OnRemoveActions.Subscribe(this,
                                  [this, event = event, set = PlayerInputActions->asset] { event->Unsubscribe(this); });
    }
}

void CarControllerInput::ReleaseDevices() {
    // Disabled while still subscribed, so that whatever is held is let go.
    OnSetPause(true);
    // The event is emptied before it runs, so a second call, as from OnDestroy after Uninitialize,
    // repeats no unsubscribing.
    std::exchange(OnRemoveActions, {}).SafeInvoke();
    if (!GameSettings::IsMobilePlatform()) The<InputUsers>().UnpairDevicesAndRemove(std::exchange(User, 0));
}

void CarControllerInput::OnSetPause(bool paused) {
    // OnEnable can run before Initialize has made a set, and there is then nothing to switch.
    if (PlayerInputActions) paused ? PlayerInputActions->Disable() : PlayerInputActions->Enable();
}

void CarControllerInput::PairWithDevice(const Device* device) {
    // Without a device User stays as it was; the one returned here is what ReleaseDevices later
    // unpairs.
    if (device) User = The<InputUsers>().Pair(*device, User);
}

bool CarControllerInput::IsPointerOverUIObject(const Touch& touch) { return IsOverUi(touch.position); }

void CarControllerInput::Update() {
    // At 10 per second a frame of 0.02 s moves it by at most 0.2, so a swing from -1 to 1 takes
    // 0.2 s. SetSteer changes only the target, not the value that Horizontal returns.
    horizontal = MoveTowards(horizontal, TargetHorizontal, Time().delta * HorizontalChangeSpeed);
    if (IsFirstPlayer && GameController()) ReadDebugKeys();
}

void CarControllerInput::ReadDebugKeys() {
    const Input& input = The<Input>();
    // These are separate tests, so several keys pressed in one frame all act, in this order.
    if (input.WasPressed(Key::F3)) GameController()->RestartScene();
    if (input.WasPressed(Key::N)) GameController()->SetNextCar();
    if (input.WasPressed(Key::Equals)) GameController()->ChangeTimeScale(kTimeScaleStep);
    if (input.WasPressed(Key::Minus)) GameController()->ChangeTimeScale(-kTimeScaleStep);
}

}  // namespace Torvik
