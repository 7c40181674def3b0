/*
 * Keeps the scene's list of vehicles and which of them the player drives. Instance makes the
 * manager on first use; Enrol and Forget keep the list, while RegisterPlayer, reached from Enrol
 * or Spawn, hands over control and the camera.
 */
#include "platform/kits/solvar_scene_manager.h"

#include "platform/kits/solvar_camera.h"
#include "platform/scene/loading.h"

namespace platform {

Ref<Solvar_SceneManager> Solvar_SceneManager::Instance() {
    if (!instance) instance = Object::Create("Solvar_SceneManager")->Add<Solvar_SceneManager>();
    return instance;
}

void Solvar_SceneManager::Enrol(Ref<Solvar_CarControllerV3> vehicle) {
    allVehicles.push_back(vehicle);
    if (registerLastSpawnedVehicleAsPlayerVehicle) RegisterPlayer(vehicle);
}

void Solvar_SceneManager::Forget(const Solvar_CarControllerV3* vehicle) {
    // Reads `instance` directly, as calling Instance here could make a new manager just to forget
    // a vehicle.
    if (instance) std::erase_if(instance->allVehicles, [&](const auto& each) { return each.Get() == vehicle; });
}

void Solvar_SceneManager::RegisterPlayer(Ref<Solvar_CarControllerV3> vehicle) {
    activePlayerVehicle = vehicle;
    vehicle->SetCanControl(true);
    if (activePlayerCamera) activePlayerCamera->SetTarget(vehicle);
}

Ref<Solvar_CarControllerV3> Solvar_SceneManager::Spawn(std::string_view address, Pose pose, bool registerAsPlayer,
                                                       bool controllable, bool engineRunning) {
    const Ref<Object> root = The<Library>().Instantiate(address, pose);
    if (!root) return nullptr;
    const Ref<Solvar_CarControllerV3> vehicle = root->Get<Solvar_CarControllerV3>();
    if (registerAsPlayer) RegisterPlayer(vehicle);
    // Comes after RegisterPlayer, which grants control, so that `controllable` has the last word.
    vehicle->SetCanControl(controllable);
    vehicle->SetEngine(engineRunning);
    return vehicle;
}

}  // namespace platform
