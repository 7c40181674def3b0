/*
 * Drives a single-player map from a check that runs once a second. While there is a player's
 * vehicle, the check runs GateGetOut on it and then, unless nimbraNetwork is set, finds the parts,
 * switches on the controls and raises VehicleFound. The door and seat buttons pass straight on to
 * rpc_modifiye. Spawn swaps the vehicle and runs the check itself, so that the new car need not
 * wait for the next tick.
 */
#include "world/play/play_scene.h"

#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_scene_manager.h"
#include "world/driver/car_player.h"
#include "world/loading/map_loading.h"

void Solvar_Demo::Start() {
    InvokeRepeating([this] { InvokeUpdate(); }, 1, 1);
}

void Solvar_Demo::InvokeUpdate() {
    if (!sceneManager->activePlayerVehicle) return;
    if (!Car_Player::CarPlayer_Instance) Car_Player::CarPlayer_Instance = sceneManager->OnPlayerVehicle<Car_Player>();
    GateGetOut(*sceneManager->activePlayerVehicle);
    if (nimbraNetwork) return;
    FindParts();
    SwitchOnControls(true);
    VehicleFound.SafeInvoke();
}

void Solvar_Demo::SetOnFoot(bool onFoot) {
    player->arabadakiKarakter->SetActive(!onFoot);
    player->FPS_KARAKTER->SetActive(onFoot);
    SetWalking(onFoot);
}

void Solvar_Demo::arabadan_in() {
    StepOut();
    SetOnFoot(true);
}

void Solvar_Demo::PlaceDrone(bool shown) {
    if (shown) drone->SetPose(player->FPS_SPAWN_POS->GetPose());
}

void Solvar_Demo::ToggleLid(Lid lid) {
    // The number of a Lid is the index into this table, so the entries must keep the order of the
    // enumerators and cover each of them.
    constexpr void (CarModificationSync::*kLids[])() = {&CarModificationSync::OnSol,   &CarModificationSync::OnSag,
                                                        &CarModificationSync::ArkaSol, &CarModificationSync::ArkaSag,
                                                        &CarModificationSync::Kaputs,  &CarModificationSync::Bagajs};
    (*rpc_modifiye.*kLids[static_cast<int>(lid)])();
}

void Solvar_Demo::Sit(bool seated) { seated ? rpc_modifiye->SingleoturClicked() : rpc_modifiye->SinglekalkClicked(); }
void Solvar_Demo::Ic(bool ic) { rpc_modifiye->IcSingle(ic); }

void Solvar_Demo::Spawn() {
    const std::string address = SelectedVehicleAddress();
    if (address.empty()) return;
    Pose pose{spawnPos->Position()};
    if (const Ref<Solvar_CarControllerV3> old = sceneManager->activePlayerVehicle) {
        // Only the heading is kept: a car lying on its side at angles (0, 90, 80) is replaced by
        // an upright one at (0, 90, 0).
        pose.rotation = Euler(0, EulerAngles(old->Owner().Rotation()).y, 0);
        old->Owner().DestroyNow();
    }
    sceneManager->Spawn(address, pose, true, true, true);
    InvokeUpdate();
}
