/*
 * Holds the binding to one vehicle and lets derived classes extend both binding and unbinding.
 */
#include "vehicle/player/initialize_player.h"

#include "vehicle/car_controller.h"
#include "vehicle/player/game_controller.h"

namespace Torvik {

bool InitializePlayer::Initialize(Ref<VehicleControllers> vehicle) {
    // The call is virtual, so a derived class can let go of the old vehicle while Vehicle and Car
    // still name it.
    if (IsInitialized) Uninitialize();
    Owner().SetActive(true);
    Vehicle = vehicle;
    Car = vehicle.As<CarController>();
    IsInitialized = static_cast<bool>(vehicle);
    if (!IsInitialized) LogError("Error initialize player: Car is null");
    return IsInitialized;
}

void InitializePlayer::Uninitialize() {
    Vehicle = nullptr;
    Car = nullptr;
    IsInitialized = false;
    Owner().SetActive(false);
}

Ref<GameController> InitializePlayer::GameController() { return Torvik::GameController::Instance; }

void InitializePlayer::Start() {
    // A binding made before the first frame takes precedence over TargetVehicle.
    if (IsInitialized) return;
    if (TargetVehicle)
        Initialize(TargetVehicle);
    else
        Owner().SetActive(false);
}

}  // namespace Torvik
