/*
 * Creates the player rig and ties it, with its parts, to the vehicle being driven. A car's own
 * enter and exit calls arrive here through the shared Instance. Binding and unbinding run the base
 * step first for the rig and then repeat it on each of InitializeObjects, while IsPlayerVehicle
 * marks the vehicle in use.
 */
#include "vehicle/player/player_controller.h"

#include "platform/scene/loading.h"
#include "vehicle/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace Torvik {

Ref<PlayerController> PlayerController::GetOrCreatePlayerController() {
    if (!Instance) Instance = Create();
    return Instance;
}

Ref<PlayerController> PlayerController::Create() {
    const ResourcesSettings& templates = B::ResourcesSettings();
    const std::string& address = GameSettings::IsMobilePlatform() ? templates.PlayerControllerPrefab_ForMobile
                                                                  : templates.PlayerControllerPrefab;
    return The<Library>().Instantiate(address)->Get<PlayerController>();
}

bool PlayerController::Initialize(Ref<VehicleControllers> vehicle) {
    // When a vehicle is already bound, the base call runs the Uninitialize below, so the old one
    // loses its mark and a car's engine stops before the new one is marked.
    if (!InitializePlayer::Initialize(vehicle)) {
        Owner().Destroy();
        return false;
    }
    for (const Ref<InitializePlayer>& part : InitializeObjects) part->Initialize(vehicle);
    vehicle->IsPlayerVehicle = true;
    return true;
}

void PlayerController::Uninitialize() {
    // Whatever needs Car or Vehicle comes before the base call, which clears both.
    if (Car && NeedAddAudiolistinerToCar) RemoveListenerFrom(*Car);
    if (Car) Car->StopEngine();
    if (Vehicle) Vehicle->IsPlayerVehicle = false;
    InitializePlayer::Uninitialize();
    for (const Ref<InitializePlayer>& part : InitializeObjects) part->Uninitialize();
}

void PlayerController::EnterInCar(Ref<CarController> car) {
    Initialize(car);
    CanExitFromCar = true;
}

void PlayerController::ExitFromCar() {
    if (!CanExitFromCar) return;
    // Kept aside because Uninitialize clears Car, and OnExitAction passes on the car that was
    // left.
    const Ref<CarController> left = Car;
    Uninitialize();
    OnExitAction.SafeInvoke(left);
}

void PlayerController::OnDestroy() {
    // The vehicle may outlive the rig and must not stay marked as the player's.
    if (Vehicle) Vehicle->IsPlayerVehicle = false;
}

void RemoveListenerFrom(CarController& car) {
    if (const Ref<VehicleSFX> sounds = car.VehicleSounds()) sounds->RemoveStudioListiner();
}

void CarController::EnterInCar() { PlayerController::GetOrCreatePlayerController()->EnterInCar(this); }

void CarController::ExitFromCar() {
    if (PlayerController::Instance) PlayerController::Instance->ExitFromCar();
}

}  // namespace Torvik
