/*
 * Applies the server's news to the client's picture of the lobby and the room, then tells the
 * listeners. ReceiverOf picks the handler for a message's kind, and Deliver runs it from the
 * queue. Handlers change the state before they notify, so a callback already reads the new values.
 * The player list stays sorted by actor number, and its local and master flags are derived from
 * `localActor` and `masterActor`.
 */
#include "platform/core/log.h"
#include "platform/net/network_view.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"

namespace platform {

// The search result is used without a test for the end, so each kind that Arrive lets through must
// have a row in this table.
RoomsClient::Receiver RoomsClient::ReceiverOf(MessageKind kind) {
    struct KindReceiver {
        MessageKind kind;
        Receiver receiver;
    };
    static constexpr KindReceiver kReceivers[] = {
        {MessageKind::Welcome, &RoomsClient::Welcome},
        {MessageKind::LobbyStats, &RoomsClient::LobbyStats},
        {MessageKind::LobbyJoined, &RoomsClient::LobbyJoined},
        {MessageKind::LobbyLeft, &RoomsClient::LobbyLeft},
        {MessageKind::RoomList, &RoomsClient::RoomList},
        {MessageKind::Joined, &RoomsClient::Joined},
        {MessageKind::Failed, &RoomsClient::Failed},
        {MessageKind::PlayerEntered, &RoomsClient::PlayerEntered},
        {MessageKind::PlayerLeft, &RoomsClient::PlayerLeft},
        {MessageKind::MasterSwitched, &RoomsClient::MasterSwitched},
        {MessageKind::NickChanged, &RoomsClient::NickChanged},
        {MessageKind::Left, &RoomsClient::Left},
        {MessageKind::Rpc, &RoomsClient::Rpc},
        {MessageKind::Stream, &RoomsClient::Stream},
        {MessageKind::Instantiate, &RoomsClient::Instantiate},
        {MessageKind::Destroy, &RoomsClient::Destroy},
        {MessageKind::TakeOver, &RoomsClient::TakeOver},
        {MessageKind::PropertiesChanged, &RoomsClient::PropertiesChanged},
    };
    return std::ranges::find(kReceivers, kind, &KindReceiver::kind)->receiver;
}

// Until this arrives the state stays Connecting, even though the link is up and Hello has been
// sent.
void RoomsClient::Welcome(const Message&) {
    state = ClientState::ConnectedToMaster;
    Notify(&RoomsCallbacks::OnConnectedToMaster);
}

void RoomsClient::LobbyStats(const Message& message) {
    countOfPlayers = std::max(message.number, 0), countOfRooms = std::max(message.count, 0);
}

void RoomsClient::LobbyJoined(const Message&) {
    state = ClientState::InLobby;
    Notify(&RoomsCallbacks::OnJoinedLobby);
}

void RoomsClient::LobbyLeft(const Message&) {
    // A client that has moved on, say to Joining, keeps its state; the listeners are told either
    // way.
    if (state == ClientState::InLobby) state = ClientState::ConnectedToMaster;
    Notify(&RoomsCallbacks::OnLeftLobby);
}

void RoomsClient::RoomList(const Message& message) { Notify(&RoomsCallbacks::OnRoomListUpdate, message.rooms); }

void RoomsClient::Joined(const Message& message) {
    state = ClientState::InRoom;
    roomName = message.name, roomMaxPlayers = message.options.maxPlayers, roomProperties = message.options.properties;
    // Here `count` carries the master's actor number, and `number` is nonzero when this client
    // created the room. Both actor numbers and the list must be set before MarkMaster reads them.
    localActor = message.actor, masterActor = message.count, players = message.players, nextInstance = 1;
    // PlayerEntered finds its place by binary search, which needs this order.
    std::ranges::sort(players, {}, &RoomPlayer::actorNumber);
    MarkMaster();
    if (message.number) Notify(&RoomsCallbacks::OnCreatedRoom);
    Notify(&RoomsCallbacks::OnJoinedRoom);
}

void RoomsClient::Failed(const Message& message) {
    // Only a pending join is undone; a request refused in any other state leaves that state alone.
    if (state == ClientState::Joining) state = stateBeforeJoin;
    // A number outside the enum is brought to its nearest end: 9 becomes BadRequest and -1 becomes
    // None.
    const auto error = RoomError(std::clamp(message.count, 0, int(RoomError::BadRequest)));
    LogWarning("The room server refused: {}", message.text);
    const auto request = MessageKind(message.number);
    // Joining refuses with neither of these, so a refused JoinOrCreateRoom with one failed in the creating.
    const bool created = error == RoomError::NameTaken || error == RoomError::BadRequest;
    // A JoinOrCreateRoom refused with NameTaken therefore reaches OnCreateRoomFailed, and one
    // refused with RoomFull reaches OnJoinRoomFailed.
    const bool creating = request == MessageKind::CreateRoom || (request == MessageKind::JoinOrCreateRoom && created);
    if (creating)
        Notify(&RoomsCallbacks::OnCreateRoomFailed, error, message.text);
    else if (request == MessageKind::JoinRandomRoom)
        Notify(&RoomsCallbacks::OnJoinRandomFailed, error, message.text);
    else
        Notify(&RoomsCallbacks::OnJoinRoomFailed, error, message.text);
}

// An actor already listed is ignored, which keeps numbers unique. With 1, 3 and 7 in the list, 5
// goes in before 7.
void RoomsClient::PlayerEntered(const Message& message) {
    if (state != ClientState::InRoom || Player(message.actor)) return;
    const RoomPlayer entered{message.actor, message.name};
    players.insert(std::ranges::upper_bound(players, entered.actorNumber, {}, &RoomPlayer::actorNumber), entered);
    Notify(&RoomsCallbacks::OnPlayerEnteredRoom, entered);
}

void RoomsClient::PlayerLeft(const Message& message) {
    const RoomPlayer* player = Player(message.actor);
    if (!player) return;
    // Copied because the erase below invalidates the pointer, and the listeners still need the
    // player.
    const RoomPlayer left = *player;
    std::erase_if(players, [&](const RoomPlayer& each) { return each.actorNumber == left.actorNumber; });
    Notify(&RoomsCallbacks::OnPlayerLeftRoom, left);
}

void RoomsClient::MasterSwitched(const Message& message) {
    if (!Player(message.actor)) return;
    masterActor = message.actor;
    MarkMaster();
    Notify(&RoomsCallbacks::OnMasterClientSwitched, *Player(message.actor));
}

// No callback tells of this; the new name is simply there at the next read.
void RoomsClient::NickChanged(const Message& message) {
    for (auto& each : players)
        if (each.actorNumber == message.actor) each.nickName = message.name;
}

void RoomsClient::Left(const Message&) {
    ForgetRoom();
    state = ClientState::ConnectedToMaster;
    Notify(&RoomsCallbacks::OnLeftRoom);
}

// Used both on leaving and on a lost connection; a second call finds everything empty and changes
// nothing.
void RoomsClient::ForgetRoom() {
    // Walks a copy, so the loop holds even if destroying an instance takes entries out of the map.
    for (const auto& [id, instance] : std::map(instances))
        if (instance) instance->Destroy();
    instances.clear();
    addresses.clear();
    carried.clear();
    // Scene views are not destroyed with the room's instances; those taken over keep their number
    // and go back to holder 0.
    for (const auto& [viewId, holder] : std::exchange(sceneHolders, {}))
        if (NetworkView* view = FindView(viewId)) view->Assign(viewId, 0);
    roomName.clear(), roomProperties.clear(), players.clear();
    roomMaxPlayers = 0, localActor = 0, masterActor = 0;
}

// Must run after a change to `localActor` or `masterActor`, or after the list is replaced.
void RoomsClient::MarkMaster() {
    for (auto& each : players)
        each.isLocal = each.actorNumber == localActor, each.isMasterClient = each.actorNumber == masterActor;
}

}  // namespace platform
