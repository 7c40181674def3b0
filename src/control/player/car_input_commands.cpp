// What the player's input can tell the car, its lights and the rig to do.

#include "control/player/car_controller_input.h"
#include "platform/kits/solvar_scene_manager.h"
#include "vehicle/car_controller.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/player/player_controller.h"

namespace Torvik {

// Car, CarLighting and Vehicle are tested at each call, so a command given while its target is
// empty is dropped, not queued.
void CarControllerInput::NextGear() {
    if (Car) Car->NextGear();
}

void CarControllerInput::PrevGear() {
    if (Car) Car->PrevGear();
}

void CarControllerInput::SwitchLights() {
    if (CarLighting) CarLighting->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() { Signal(TurnsStates::Left); }
void CarControllerInput::SwitchRightTurnSignal() { Signal(TurnsStates::Right); }
void CarControllerInput::SwitchAlarm() { Signal(TurnsStates::Alarm); }

void CarControllerInput::Signal(TurnsStates state) {
    if (CarLighting) CarLighting->TurnsEnable(state);
}

void CarControllerInput::ConnectTrailer() {
    if (Car) Car->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    if (Vehicle) Vehicle->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (Vehicle) Vehicle->RestoreVehicle();
}

// The rig is looked up anew at each call; without one, nothing happens.
void CarControllerInput::TryExitFromCar() {
    if (const Ref<PlayerController> rig = Owner().GetInParent<PlayerController>()) rig->ExitFromCar();
}

void CarControllerInput::StartStop() {
    if (!FindPlayerCar()) return;
    // A reference, so the exchange below writes to the engine's own flag.
    bool& started = carController->Engine.isStartedEngine;
    // The exchange returns the old flag and stores its opposite. A running engine gives true, is
    // marked false and gets StopEngine; a stopped one gives false, is marked true and gets
    // StartEngine. The flag has already changed when either call runs.
    std::exchange(started, !started) ? carController->StopEngine() : carController->StartEngine();
}

void CarControllerInput::EnterHorn() {
    if (FindPlayerCar()) carController->steerConfig.basti = true;
}

// No lookup here: a release matters only to a car that is already held.
void CarControllerInput::ExitHorn() {
    if (carController) carController->steerConfig.basti = false;
}

// Turns the flag that EnterHorn and ExitHorn set into sound; neither of them plays it itself.
void CarControllerInput::Horn() {
    if (!carController) return;
    const SteerConfig& steering = carController->steerConfig;
    steering.basti ? steering.PlayHorn() : steering.StopHorn();
}

// Looks the car up only while none is held, then reuses it. False means there is no car or no
// scene manager yet.
bool CarControllerInput::FindPlayerCar() {
    if (!carController && sceneManager) carController = sceneManager->OnPlayerVehicle<CarController>();
    return static_cast<bool>(carController);
}

}  // namespace Torvik
