/*
 * Keeps one lobby manager alive across scenes and runs its connection, its change of region and
 * its work of each frame. Awake decides which instance stays, Start subscribes it to the events,
 * and Update then keeps the player list, the local vehicle's sync component and the counters
 * current. Connect and ChangeServer only start things: the outcome arrives later through the room
 * service's callbacks. Resending the car's state is a delayed routine, of which one waits at a
 * time, and it uses the component that Update found last.
 */
#include "online/lobby/lobby_manager.h"

#include "online/lobby/lobby_panels.h"
#include "online/lobby/room_panel.h"
#include "online/sync/modification_sync.h"
#include "platform/kits/solvar_info_label.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/translations.h"

namespace {

/// Ended by the network or the server, not by this player or the room's master.
bool ConnectionWasLost(DisconnectCause cause) {
    // None counts as no loss, so a start with no earlier disconnect shows no warning. A kick is
    // left out because TellWhy has a panel of its own for it.
    return cause != DisconnectCause::None && cause != DisconnectCause::ClientRequest &&
           cause != DisconnectCause::Kicked;
}

}  // namespace

void Solvar_NimbraManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Owner().Root()->Destroy();
        // Destruction waits for the end of the frame, so the duplicate is switched off at once as
        // well, and it returns before it takes Instance or binds the chat call.
        SetEnabled(false);
        return;
    }
    Instance = this;
    Owner().Root()->KeepAcrossScenes();
    view = Owner().Get<NetworkView>();
    // The name must stay equal to the one that Chat passes to RPC, or chat lines find no receiver.
    view->Bind("RPCChat", this, &Solvar_NimbraManager::RPCChat);
}

void Solvar_NimbraManager::Start() {
    if (roomNameInput) roomNameInput->onValueChanged.Subscribe(this, &Solvar_NimbraManager::OnRoomNameInputChanged);
    The<CarCopies>().Started.Subscribe(this, &Solvar_NimbraManager::OnCarCopyStarted);
    // A scene of its own builds every copy anew, and they have not lost anything by it.
    The<Library>().SceneLoaded.Subscribe(this, [this](const SceneInfo&) { carsSeen.clear(); });
    SayIf(status, "Ready to connect");
    // A map whose connection ended sends the player to the garage, whose lobby tells him why.
    TellWhy(The<Rooms>().LastDisconnectCause());
    // A manager that starts with the room already joined fills the list now rather than at its
    // first Update.
    if (The<Rooms>().InRoom()) UpdatePlayerList();
}

// Only switches panels on. The connection warning is hidden again by OnConnectedToMaster or
// RefreshOnlinePlayers, so calling this with a harmless cause leaves an open panel as it is.
void Solvar_NimbraManager::TellWhy(DisconnectCause cause) {
    if (ConnectionWasLost(cause)) ShowIf(uyarıPanel, true);
    if (cause == DisconnectCause::Kicked) ShowIf(kickedPanel, true);
}

void Solvar_NimbraManager::Update() {
    if (const Ref<OdadanAtma> panel = OdadanAtma::_odadanAtma) panel->ListeGuncelle();
    UpdatePlayerList();
    FindLocalVehicle();
    UpdateCounters();
}

void Solvar_NimbraManager::FindLocalVehicle() {
    // The search repeats each frame until a scene manager turns up, and starts again when the one
    // held is gone with its scene.
    if (!sceneManager) sceneManager = FindComponent<Solvar_SceneManager>();
    if (sceneManager && sceneManager->activePlayerVehicle)
        if (const auto sync = sceneManager->OnPlayerVehicle<CarModificationSync>()) rpc_modifiye = sync;
}

void Solvar_NimbraManager::UpdateCounters() {
    const Rooms& rooms = The<Rooms>();
    // All three texts depend on this one test, so outside the lobby they are emptied and no old
    // number stays on screen.
    const bool listed = rooms.IsConnected() && rooms.InLobby();
    const auto count = [&](std::string_view caption, int value) {
        // The caption is translated before the number is appended, so one translation serves every
        // count: with 12 rooms the text is the translated caption followed by 12.
        return listed ? The<Translations>().Translate(caption) + std::to_string(value) : std::string();
    };
    WriteIf(totalOnlinePlayers, count("Total Online Players: ", rooms.CountOfPlayers()));
    WriteIf(totalRooms, count("Total Online Rooms: ", rooms.CountOfRooms()));
    SayIf(region, listed ? rooms.RegionName() : "");
}

void Solvar_NimbraManager::Connect() {
    if (!The<Rooms>().IsConnected()) ConnectToServer();
    // The service refuses a second connection, so this only repeats the texts and the nickname.
    if (The<Rooms>().IsConnected()) ConnectToServer();
    // Closing the online page left the lobby; opening it again comes back into it.
    if (The<Rooms>().State() == ClientState::ConnectedToMaster) The<Rooms>().JoinLobby();
}

void Solvar_NimbraManager::ConnectToServer() {
    if (status) LogInfo("{}", status->PlainText());
    ShowStatus("Connecting to server");
    SayIf(informer, "Connecting to server");
    Solvar_InfoLabel::ShowInfo("Connecting to server");
    // The nickname is handed over before the connection is opened, so that it is in place when the
    // connection starts.
    The<Rooms>().SetNickName(Prefs().GetString("playerName"));
    The<Rooms>().ConnectUsingSettings();
}

void Solvar_NimbraManager::RefreshOnlinePlayers() {
    // With a connection present nothing happens, and the warning is left to OnConnectedToMaster.
    if (The<Rooms>().IsConnected()) return;
    Connect();
    ShowIf(uyarıPanel, false);
}

void Solvar_NimbraManager::ChangeServer(std::string code) {
    Rooms& rooms = The<Rooms>();
    if (rooms.IsConnected()) rooms.Disconnect();
    // The region is set after the old connection is told to close and before the new one is asked
    // for, so the new one uses it.
    rooms.SetFixedRegion(code);
    rooms.ConnectUsingSettings();
    UpdateServerImage(code);
    StartRoutine(baglaniyor());
    // These rooms belong to the region just left. UpdateCachedRoomList only merges changes, so
    // without this they would stay listed beside the new region's rooms.
    cachedRoomList.clear();
    ClearRoomListView();
}

void Solvar_NimbraManager::UpdateServerImage(std::string_view code) {
    // The position of the code selects the icon: a code found at index 2 takes serverSprites[2].
    // An unknown code returns early and leaves the icon and the name as they were.
    const auto found = std::ranges::find(serverNames, code);
    if (found == serverNames.end()) return;
    const auto index = found - serverNames.begin();
    // The sprite list may be shorter than the list of codes; the icon then stays, while the name
    // below is still updated.
    if (serverIcon && index < std::ssize(serverSprites)) serverIcon->sprite = Sprite::Icon(serverSprites[index]);
    for (const Region& each : The<Rooms>().Regions())
        if (each.code == code) SayIf(currentServer, each.name);
}

Routine Solvar_NimbraManager::baglaniyor() {
    ShowIf(loadingServer, true);
    // The indicator runs for a fixed two seconds and does not follow the state of the connection.
    co_await Seconds{2};
    ShowIf(loadingServer, false);
}

void Solvar_NimbraManager::ResendForNewcomer() {
    // Players who enter at 0 and 2 seconds are both served by the send at 3 seconds; one who
    // enters at 4 starts a new wait.
    if (!resendWaiting.Running()) resendWaiting = StartRoutine(guncelle());
}

Routine Solvar_NimbraManager::guncelle() {
    LogInfo("ENUMARATOR ÇALIŞTIIIIIIIIIIIIIII");
    co_await Seconds{3};
    // The component is read after the wait, so a vehicle changed during the three seconds is the
    // one that sends, and with none nothing is sent.
    if (rpc_modifiye) rpc_modifiye->onlineYansit();
}

void Solvar_NimbraManager::ShowStatus(std::string_view text) { SayIf(status, text); }

// The callers use three combinations: lobby alone, room alone, and neither after a disconnect or
// on leaving the lobby.
void Solvar_NimbraManager::ShowPanels(bool lobby, bool room) {
    ShowIf(browseRoomsPanel, lobby);
    ShowIf(createRoomButton, lobby);
    ShowIf(exitRoomButton, room);
    ShowIf(chatLinesPanel, room);
}
