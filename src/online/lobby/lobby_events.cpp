// What the lobby does with the room service's news.

#include "online/lobby/lobby_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/sync/modification_sync.h"
#include "platform/kits/solvar_info_label.h"
#include "platform/net/rooms.h"
#include "platform/ui/input_field.h"

// Entering the lobby is a second step after connecting: UpdateCounters leaves its texts empty
// until the service reports both, and OnJoinedLobby brings up the room browser.
void Solvar_NimbraManager::OnConnectedToMaster() {
    ShowStatus("Entering to lobby");
    LogInfo("Connected to server");
    LogInfo("Entering to lobby");
    ShowIf(uyarıPanel, false);
    WriteIf(informer, "");
    The<Rooms>().JoinLobby();
    Solvar_InfoLabel::ShowInfo("Connected to server, Entering to lobby");
}

void Solvar_NimbraManager::OnJoinedLobby() {
    ShowStatus("Entered to lobby");
    LogInfo("Entered to lobby");
    ShowPanels(true, false);
    Solvar_InfoLabel::ShowInfo("Entering to lobby");
}

void Solvar_NimbraManager::OnCreatedRoom() {
    ShowRoom("Created room");
    Solvar_InfoLabel::ShowInfo("Created room, You can spawn your vehicle from 'Options' menu");
}

void Solvar_NimbraManager::OnJoinedRoom() {
    // An owner number left over from an earlier room would make that player's first car here look
    // like a second one and start a needless resend.
    carsSeen.clear();
    ShowRoom("Joined room");
    Solvar_InfoLabel::ShowInfo("Joined room, You can spawn your vehicle from 'Options' menu");
    // The exchange reads the request and clears it in one step, so a request made by CreateRoom or
    // JoinSelectedRoom loads the map once and cannot leak into a later join.
    if (std::exchange(roomRequested, false)) LoadLevel();
    ResendForNewcomer();
}

void Solvar_NimbraManager::ShowRoom(std::string_view news) {
    ShowStatus(news);
    LogInfo("{}", news);
    ShowIf(bg, false);
    ShowPanels(false, true);
}

void Solvar_NimbraManager::OnPlayerEnteredRoom(const RoomPlayer& player) {
    LogInfo("Odaya katınıldı: {}", player.nickName);
    ResendForNewcomer();
    UpdatePlayerList();
}

void Solvar_NimbraManager::OnCarCopyStarted(int owner) {
    // insert reports false when the owner is already in the set. The first car of player 4 is only
    // recorded; another one before the set is cleared means the copy was built again, so the state
    // is sent once more.
    if (!carsSeen.insert(owner).second) ResendForNewcomer();
}

void Solvar_NimbraManager::OnPlayerLeftRoom(const RoomPlayer& player) {
    LogInfo("Odadan ayrıldı: {}", player.nickName);
    UpdatePlayerList();
}

void Solvar_NimbraManager::OnLeftRoom() {
    ShowStatus("Exited room");
    ShowPanels(true, false);
}

void Solvar_NimbraManager::OnLeftLobby() {
    ShowStatus("Exited to lobby");
    ShowPanels(false, false);
}

void Solvar_NimbraManager::OnDisconnected(DisconnectCause cause) {
    ShowStatus("Disconnected");
    LogInfo("Disconnected");
    TellWhy(cause);
    ShowPanels(false, false);
}

void Solvar_NimbraManager::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
    // Rows go before the cache changes, because UpdateRoomListView skips names that already have a
    // row; a row left standing would keep its old player count.
    ClearRoomListView();
    UpdateCachedRoomList(rooms);
    // Applies whatever the player has typed to the new list; without a filter field the empty text
    // matches every cached room.
    FilterRoomListByName(roomNameInput ? roomNameInput->GetText() : "");
}
