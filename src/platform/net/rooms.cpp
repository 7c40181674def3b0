/*
 * Turns the game's calls about rooms into messages and state changes on one RoomsClient, which
 * holds the connection, the players and the shared instances. A request returns false if the
 * client's state doesn't allow it; true means that it was sent, not that it was granted.
 * BeginFrame and AfterLateUpdate keep the traffic moving, and LoadLevel holds news back until the
 * scene is there. Several checks repeat the server's own, because the server drops a peer for what
 * is merely turned down here.
 */
#include "platform/net/rooms.h"

#include "platform/core/log.h"
#include "platform/net/network_view.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"
#include "platform/store/config.h"

namespace platform {
namespace {

// The address from the engine's options replaces that of the first region alone, whose code and
// name stay. Without configured regions it has no effect.
std::vector<Region> LoadRegions() {
    std::vector<Region> regions;
    for (const DataNode& each : Config()["rooms"]["regions"].Items())
        regions.push_back({each["code"].String(), each["name"].String(), each["address"].String()});
    const std::string& replaced = Engine::Current().options.roomsAddress;
    if (!regions.empty() && !replaced.empty()) regions.front().address = replaced;
    return regions;
}

}  // namespace

void RoomsCallbacks::OnEnable() { The<Rooms>().Client().listeners.push_back(this); }

// Takes out the entries that point to this object, so a disabled listener is no longer in the
// list.
void RoomsCallbacks::OnDisable() {
    std::erase_if(The<Rooms>().Client().listeners,
                  [this](const Ref<RoomsCallbacks>& each) { return each.Get() == this; });
}

Rooms::Rooms() : client(std::make_unique<RoomsClient>()) { client->regions = LoadRegions(); }
// Defaulted here, where RoomsClient is a complete type, as the unique_ptr needs that to delete it.
Rooms::~Rooms() = default;

const std::vector<Region>& Rooms::Regions() const { return client->regions; }
void Rooms::SetFixedRegion(std::string code) { client->fixedRegion = std::move(code); }
const std::string& Rooms::FixedRegion() const { return client->fixedRegion; }
// Empty in the states between, such as Joining and Leaving, even though the connection stands.
std::string Rooms::RegionName() const { return IsConnectedAndReady() || InRoom() ? client->regionName : ""; }

// Returns false if a connection exists or is under way, or if there are no regions. An unknown
// region code is logged and falls back to the first region; an empty one is meant to do so and
// isn't logged.
bool Rooms::ConnectUsingSettings() {
    if (IsConnected() || client->regions.empty()) return false;
    const auto& regions = client->regions;
    auto chosen = std::ranges::find(regions, client->fixedRegion, &Region::code);
    if (chosen == regions.end()) {
        if (!client->fixedRegion.empty()) LogWarning("There is no region \"{}\"", client->fixedRegion);
        chosen = regions.begin();
    }
    // The second argument is true for the first region even when it was chosen by its code.
    return client->Connect(*chosen, chosen == regions.begin());
}

void Rooms::Disconnect() { client->Disconnect(); }
bool Rooms::IsConnected() const { return client->state != ClientState::Disconnected; }
// Joining, Leaving and JoiningLobby are left out: the client is connected then but waiting for an
// answer.
bool Rooms::IsConnectedAndReady() const {
    return client->state == ClientState::ConnectedToMaster || client->state == ClientState::InLobby || InRoom();
}
ClientState Rooms::State() const { return client->state; }
DisconnectCause Rooms::LastDisconnectCause() const { return client->lastCause; }
const std::string& Rooms::NickName() const { return client->nickName; }

// The trimmed name is the one kept, sent and put in the local player's entry, so the three agree.
void Rooms::SetNickName(std::string name) {
    client->nickName = TrimmedNickName(name);
    client->Send({.kind = MessageKind::SetNickName, .name = client->nickName});
    for (auto& each : client->players)
        if (each.isLocal) each.nickName = client->nickName;
}

bool Rooms::JoinLobby() {
    if (client->state != ClientState::ConnectedToMaster) return false;
    // Leaving ConnectedToMaster at once makes a second call return false while the answer is
    // awaited.
    client->state = ClientState::JoiningLobby;
    client->Send({.kind = MessageKind::JoinLobby});
    return true;
}

bool Rooms::LeaveLobby() {
    if (!InLobby()) return false;
    client->Send({.kind = MessageKind::LeaveLobby});
    return true;
}

bool Rooms::InLobby() const { return client->state == ClientState::InLobby; }
int Rooms::CountOfPlayers() const { return client->countOfPlayers; }
int Rooms::CountOfRooms() const { return client->countOfRooms; }

bool Rooms::CreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestRoom({.kind = MessageKind::CreateRoom, .name = name, .options = options});
}
bool Rooms::JoinRoom(const std::string& name) { return RequestRoom({.kind = MessageKind::JoinRoom, .name = name}); }
// A room fits if it has each expected pair; an empty map accepts any listed room.
bool Rooms::JoinRandomRoom(const std::map<std::string, std::string>& expected) {
    return RequestRoom({.kind = MessageKind::JoinRandomRoom, .options = {.properties = expected}});
}
bool Rooms::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return RequestRoom({.kind = MessageKind::JoinOrCreateRoom, .name = name, .options = options});
}

// Common to the four ways into a room. The state is noted before Joining overwrites it, since the
// player may come from the lobby or from outside it. While he waits in Joining, further requests
// return false.
bool Rooms::RequestRoom(const Message& request) {
    if (client->state != ClientState::ConnectedToMaster && client->state != ClientState::InLobby) return false;
    client->stateBeforeJoin = client->state;
    client->state = ClientState::Joining;
    client->Send(request);
    return true;
}

// InRoom turns false right away, before the server answers, so LocalActor gives 0 and
// IsMasterClient false from here on.
bool Rooms::LeaveRoom(bool) {
    if (!InRoom()) return false;
    client->state = ClientState::Leaving;
    client->Send({.kind = MessageKind::LeaveRoom});
    return true;
}

bool Rooms::InRoom() const { return client->state == ClientState::InRoom; }
const std::string& Rooms::RoomName() const { return client->roomName; }
int Rooms::RoomMaxPlayers() const { return client->roomMaxPlayers; }
const std::map<std::string, std::string>& Rooms::RoomProperties() const { return client->roomProperties; }
const std::vector<RoomPlayer>& Rooms::PlayerList() const { return client->players; }
const RoomPlayer* Rooms::FindPlayer(int actorNumber) const { return client->Player(actorNumber); }
int Rooms::LocalActor() const { return InRoom() ? client->localActor : 0; }
// The InRoom check keeps actor numbers left over outside a room from counting as a match.
bool Rooms::IsMasterClient() const { return InRoom() && client->masterActor == client->localActor; }

// A template is shared if its address starts with one of the prefixes: "cars/" admits "cars/red".
// No prefixes admit nothing. The server runs the same test on its policy's list, so what
// `sharedTemplates` admits must be admitted there too.
bool IsSharedTemplate(const std::vector<std::string>& prefixes, std::string_view address) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return address.starts_with(prefix); });
}

bool Rooms::IsShared(std::string_view address) const { return IsSharedTemplate(sharedTemplates, address); }

// Outside a room this builds a plain local object. Inside one the object is built here first and
// then announced; the server relays it to everyone but the sender, so it isn't built twice.
Ref<Object> Rooms::Instantiate(std::string_view address, Pose pose, int group) {
    if (!InRoom()) return The<Library>().Instantiate(address, pose);
    // Comes before the count, so that instances already gone don't use up the player's share.
    ForgetLostInstances();
    const auto own = std::ranges::count_if(
        client->instances, [&](const auto& each) { return each.first / kViewsPerActor == client->localActor; });
    if (!IsShared(address) || client->nextInstance >= kViewsPerActor || own >= RoomLimits::instances) {
        LogError("The room would refuse to build \"{}\" for this player", address);
        return {};
    }
    // With 1000 views per actor, actor 3 and a `nextInstance` of 7 give 3007, which the server
    // accepts as within his range.
    const int viewId = client->localActor * kViewsPerActor + client->nextInstance;
    Ref<Object> instance = client->MakeInstance(std::string(address), pose, viewId, client->localActor);
    if (!instance) return {};
    // Moved on only after the object was built, so a failed build doesn't use up a number.
    ++client->nextInstance;
    client->instances[viewId] = instance;
    client->Send({.kind = MessageKind::Instantiate,
                  .viewId = viewId,
                  .number = group,
                  .name = std::string(address),
                  .pose = pose});
    return instance;
}

/// An instance of this player's that went here without being destroyed through the room, with a scene that was
/// left, goes for the others too; it would otherwise count against his share of the room.
void Rooms::ForgetLostInstances() {
    std::erase_if(client->instances, [&](const auto& each) {
        const auto& [viewId, instance] = each;
        // Entries whose object still exists stay, and so do those of other players, whose loss
        // isn't this player's to announce.
        if (instance || viewId / kViewsPerActor != client->localActor) return false;
        client->Send({.kind = MessageKind::Destroy, .viewId = viewId});
        return true;
    });
}

// An object without a view in the room's table is destroyed here alone. The view is looked for
// among inactive children too, so a switched-off instance is still recognised as shared.
void Rooms::Destroy(Ref<Object> object) {
    if (!object) return;
    const Ref<NetworkView> view = object->GetInChildren<NetworkView>(Inactive::Include);
    const bool shared = InRoom() && view && client->instances.contains(view->ViewId());
    // The server's rule as well. Going on would remove the object here while the others kept
    // theirs.
    if (shared && !view->IsMine() && !IsMasterClient())
        return LogWarning("Only its owner or the master client may destroy \"{}\"", object->name);
    if (shared) {
        client->Send({.kind = MessageKind::Destroy, .viewId = view->ViewId()});
        // Erased along with the message; otherwise ForgetLostInstances would find the dead entry
        // and announce the same destruction again.
        client->instances.erase(view->ViewId());
        client->addresses.erase(view->ViewId());
    }
    object->Destroy();
}

// Nothing is removed here: the server sends a Destroy for each instance to the whole room, the
// master included.
bool Rooms::DestroyPlayerObjects(int actorNumber) {
    if (!IsMasterClient()) return false;
    client->Send({.kind = MessageKind::DestroyPlayerObjects, .number = actorNumber});
    return true;
}

bool Rooms::CloseConnection(int actorNumber) {
    // An absent player is caught here, since the server drops a master who names one.
    if (!IsMasterClient() || !FindPlayer(actorNumber)) return false;
    client->Send({.kind = MessageKind::CloseConnection, .number = actorNumber});
    return true;
}

void Rooms::LoadLevel(int buildIndex) {
    // Called while the old scene still stands, before LoadScene can take its objects away.
    client->NoteCopies();
    client->newsHeld = true;
    The<Library>().LoadScene(buildIndex);
}

void Rooms::BeginFrame() {
    // Held news is released in the first frame that finds loading finished, and CarryOver runs
    // before anything is pumped or delivered.
    if (client->newsHeld && !The<Library>().IsLoadingScene()) {
        client->newsHeld = false;
        client->CarryOver();
    }
    client->Pump();
    client->Deliver();
}

// The streams are written before the Pump that follows, not left for the next frame's. They are
// timed by the unscaled clock, so the game's time scale doesn't change their rate.
void Rooms::AfterLateUpdate() {
    client->WriteStreams(Time().unscaledNow, serializationRate);
    client->Pump();
}

// Pumps without Deliver, which is left to BeginFrame.
void Rooms::KeepAlive() { client->Pump(); }
void Rooms::Quit() { client->Close(); }

}  // namespace platform
