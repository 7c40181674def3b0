/*
 * Fills a single-player map in two stages: AddressManager loads the world, then has VehicleLoader
 * add the selected vehicle. Both run as routines that wait frame by frame, so the game goes on
 * meanwhile.
 */
#include "world/loading/map_loading.h"

#include "platform/kits/solvar_settings.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "world/hud/driving_hud.h"

std::string SelectedVehicleAddress() {
    const std::vector<std::string>& names = The<Solvar_DemoVehicles>().vehicles;
    const int id = Prefs().GetInt("CarID");
    // With three names, ids 0 to 2 are valid; -1 or 3 gives the empty address, on which
    // LoadObjectAsync stops.
    return id >= 0 && id < std::ssize(names) ? "Nimbra Vehicles/" + names[id] : "";
}

Routine VehicleLoader::LoadObjectAsync() {
    const std::string address = SelectedVehicleAddress();
    if (address.empty()) co_return;
    const Operation load = The<Library>().InstantiateAsync(address, spawnPos->GetPose());
    while (!load.Done()) co_await NextFrame{};
    if (!load.Succeeded()) co_return;
    instance = load.Result();
    co_await Seconds{1};
    mainCam->Booller();
}

void VehicleLoader::ReleaseObject() {
    if (instance) instance->Destroy();
}

Routine AddressManager::LoadMap() {
    const Operation load = The<Library>().InstantiateAsync(mapAddress, spawnOlacakKonum->GetPose());
    while (!load.Done()) co_await NextFrame{};
    instance = load.Result();
    if (instance) MapLoaded.SafeInvoke();
    co_await Seconds{1};
    SetActive(deleteObje, false);
    aracYukleyici->LoadObject();
}

void AddressManager::ReleaseObject() {
    if (instance) instance->Destroy();
}
