/*
 * Carries the cabin actions of an online map to the room, and leads a connection of its own from
 * server to lobby to room. The cabin actions first check Bound, then change the local character
 * where needed and call rpc_modifiye. The connection is a chain of callbacks: Connect starts it,
 * and each later step acts only if connectedWithThis is set, so a connection made elsewhere is
 * left alone.
 */
#include "online/lobby/lobby_manager.h"
#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_info_label.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/scene/loading.h"
#include "world/driver/car_player.h"
#include "world/driver/walker.h"
#include "world/play/online_play.h"

void Solvar_NimbraDemo::arabadan_in() {
    if (!Bound()) return;
    FPS_Player->SetActive(true);
    StepOut();
    SetWalking(true);
    // Getting in makes the same call, which has no argument to tell the two apart.
    rpc_modifiye->OnArabaInmeBinmeClicked();
}

void Solvar_NimbraDemo::arabaya_bin() {
    if (!Bound()) return;
    FPS_Player->SetActive(false);
    SetWalking(false);
    rpc_modifiye->OnArabaInmeBinmeClicked();
}

// Ignores the flag, as the start and the landing share one pose. CarPlayer_Instance must be set by
// then, which InvokeGuncelle does.
void Solvar_NimbraDemo::PlaceDrone(bool) { drone->SetPose(Car_Player::CarPlayer_Instance->FPS_SPAWN_POS->GetPose()); }

void Solvar_NimbraDemo::ToggleLid(Lid lid) {
    if (!Bound()) return;
    // Indexed by the value of Lid, so the order must follow that enum: Hood is 4 and picks
    // KaputOnline, Trunk is 5 and picks BagajOnline. A change to one order without the other would
    // move the wrong lid.
    constexpr void (CarModificationSync::*kLids[])() = {
        &CarModificationSync::OnSolOnline,   &CarModificationSync::OnSagOnline, &CarModificationSync::ArkaSolOnline,
        &CarModificationSync::ArkaSagOnline, &CarModificationSync::KaputOnline, &CarModificationSync::BagajOnline};
    (*rpc_modifiye.*kLids[static_cast<int>(lid)])();
}

void Solvar_NimbraDemo::Sit(bool seated) {
    if (!Bound()) return;
    third_Person->_oturEnum =
        seated ? ThirdPersonController::oturEnum::oturdu : ThirdPersonController::oturEnum::ayakta;
    seated ? rpc_modifiye->OnoturClicked() : rpc_modifiye->OnkalkClicked();
}

void Solvar_NimbraDemo::Ic(bool ic) {
    if (Bound()) rpc_modifiye->Ic(ic);
}

// Asks the scene manager instead of Bound, so it does not wait for the binding after a spawn.
void Solvar_NimbraDemo::OnlineYansit() {
    if (const Ref<CarModificationSync> sync = sceneManager->OnPlayerVehicle<CarModificationSync>())
        sync->onlineYansit();
}

void Solvar_NimbraDemo::Quit() {
    The<Rooms>().LeaveRoom();
    // As the room panel's leave does: the garage's lobby then connects afresh, where a connection kept in the lobby
    // would never hear that it had entered it.
    if (Solvar_NimbraManager::Instance && Solvar_NimbraManager::Instance->nimbraObje)
        Solvar_NimbraManager::Instance->nimbraObje->Destroy();
    The<Rooms>().Disconnect();
    The<Library>().LoadScene(0);
}

void Solvar_NimbraDemo::Connect() {
    LogInfo("Connecting to server");
    // Set before connecting, because the callbacks that follow do nothing without it.
    connectedWithThis = true;
    Solvar_InfoLabel::ShowInfo("Entering to lobby");
    // Two players can draw the same number, so the nickname does not identify anyone.
    The<Rooms>().SetNickName(fmt::format("New Player {}", Random().Range(0, 99999)));
    The<Rooms>().ConnectUsingSettings();
}

void Solvar_NimbraDemo::ConnectedToMaster() {
    if (!connectedWithThis) return;
    LogInfo("Connected to server");
    LogInfo("Entering to lobby");
    Solvar_InfoLabel::ShowInfo("Entering to lobby");
    The<Rooms>().JoinLobby();
}

/// Any open room of this map, which the server chooses so that two players who come at once meet: a room of another
/// map would put the player in a world that the others are not in.
void Solvar_NimbraDemo::JoinedLobby() {
    if (!connectedWithThis) return;
    Solvar_InfoLabel::ShowInfo("Creating / Joining Random Room");
    // The key and value must match the properties that JoinRandomFailed gives a new room, or
    // players on the same map would not find each other's rooms.
    The<Rooms>().JoinRandomRoom({{"scene", The<Library>().ActiveScene().name}});
}

void Solvar_NimbraDemo::JoinRandomFailed() {
    if (!connectedWithThis) return;
    const std::string& scene = The<Library>().ActiveScene().name;
    // Reached when no room matched. The new room holds four and carries the scene's name, also
    // among its lobby properties, for the next player's search.
    The<Rooms>().JoinOrCreateRoom(fmt::format("New Room {}", Random().Range(0, 999)),
                                  {.maxPlayers = 4, .properties = {{"scene", scene}}, .lobbyProperties = {"scene"}});
}

void Solvar_NimbraDemo::JoinedRoom() {
    LogInfo("ÇALIŞIYORRRRRRRRR");
    // No car is spawned here. Start spawns only on a connection that was ready beforehand; after a
    // connection of its own the player goes on from the menu.
    if (connectedWithThis && menu) menu->SetActive(true);
}
