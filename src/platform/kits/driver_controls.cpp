/*
 * Merges keys, gamepad and touch into one set of inputs, and turns button presses into commands
 * for the player's car. Continuous inputs are rebuilt in Update and fetched by vehicles through
 * For, while one-off commands go straight to Give, from action callbacks or the starter button.
 * The enabled panel registers itself as the shared source that For reads.
 */
#include "platform/kits/driver_controls.h"

#include "platform/input/action_set.h"
#include "platform/input/input.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"

namespace platform {
namespace {

using enum DriverCommand;

// Each action here gives its command when performed. The starter is missing because Update polls
// it directly.
constexpr std::pair<std::string_view, DriverCommand> kCommandActions[] = {
    {"Lights", Lights},    {"LeftTurnSignal", LeftSignal}, {"RightTurnSignal", RightSignal},
    {"Alarm", Hazards},    {"NextGear", NextGear},         {"PrevGear", PrevGear},
    {"ResetCar", Upright}, {"ChangeView", NextView}};

// Full locks a second: a key winds the steering on gently, and lets it come back quickly.
constexpr float kSteerOnRate = 3.5f, kSteerOffRate = 7;

bool IsHeld(Key key, PadControl button) {
    const Input& input = The<Input>();
    return input.IsHeld(key) || std::ranges::any_of(input.Gamepads(), [&](auto& pad) { return pad.Value(button) > 0; });
}

}  // namespace

void DriverControls::Awake() {
    actions = ActionSet::Load("P1Input");
    for (const auto& [action, command] : kCommandActions)
        actions->FindAction(action, true)->performed.Subscribe(this, [this, command](auto&) { Give(command); });
}

void DriverControls::OnEnable() {
    shown = this;
    actions->Enable();
}

void DriverControls::OnDisable() {
    actions->Disable();
    // The panel stays registered as the shown one, so clearing the inputs is what releases the
    // pedals and steering. Touch is cleared too, or a control held while hiding would still be
    // pressed on return.
    inputs = touch = {};
}

float DriverControls::Value(std::string_view action) const { return actions->FindAction(action, true)->Value().x; }

void DriverControls::Update() {
    const float steer = Clamp(Value("Steer") + touch.steer, -1, 1);
    // The product is negative just when the steering has to move back towards or through the
    // centre. Releasing a key at 0.5 returns to 0 in about 0.07 s, while winding on from 0 to 1
    // takes about 0.29 s.
    const float rate = (steer - inputs.steer) * inputs.steer < 0 ? kSteerOffRate : kSteerOnRate;
    inputs = {.accelerator = std::max(Value("Acceleration"), touch.accelerator),
              .brake = std::max(Value("BrakeReverse"), touch.brake),
              .steer = MoveTowards(inputs.steer, steer, rate * Time().delta),
              .handbrake = Value("HandBrake") > 0 || touch.handbrake,
              .boost = Value("Boost") > 0 || touch.boost,
              .horn = IsHeld(Key::H, PadControl::Select) || touch.horn,
              .lever = touch.lever};
    const bool starter = IsHeld(Key::I, PadControl::Start);
    // The exchange must come first in the condition, so that a release is recorded as well. A held
    // button then toggles the engine once, not every frame.
    if (!std::exchange(starterHeld, starter) && starter) Give(Starter);
}

DriverInputs DriverControls::For(const Object& vehicle) {
    const Ref<Solvar_CarControllerV3> players = Solvar_SceneManager::Instance()->activePlayerVehicle;
    // Vehicles other than the player's get neutral inputs with no lever.
    return shown && players && &players->Owner() == &vehicle ? shown->inputs : DriverInputs{};
}

void DriverControls::Give(DriverCommand command) {
    const Solvar_SceneManager& scene = *Solvar_SceneManager::Instance();
    const Ref<Solvar_CarControllerV3> car = scene.activePlayerVehicle;
    // Without an enabled player car even the camera command is dropped.
    if (!car || !car->Enabled()) return;
    // Lights, signals, starter and view work on the car itself, so just the commands that would
    // need the drivetrain are handed over.
    if (!car->drivetrain && (command == NextGear || command == PrevGear || command == Upright)) {
        if (const Ref<ICommandedVehicle> vehicle = car->Owner().Get<ICommandedVehicle>()) vehicle->Obey(command);
        return;
    }
    switch (command) {
        case Lights:
            return car->CycleHeadLights();
        case LeftSignal:
            return car->ToggleIndicators(IndicatorsOn::Left);
        case RightSignal:
            return car->ToggleIndicators(IndicatorsOn::Right);
        case Hazards:
            return car->ToggleIndicators(IndicatorsOn::All);
        case NextGear:
            return car->drivetrain->transmission.ShiftByHand(1);
        case PrevGear:
            return car->drivetrain->transmission.ShiftByHand(-1);
        case Upright:
            return car->drivetrain->SetUpright();
        case Starter:
            car->engineRunning = !car->engineRunning;
            return;
        case NextView:
            if (scene.activePlayerCamera) scene.activePlayerCamera->ChangeCamera();
    }
}

}  // namespace platform
