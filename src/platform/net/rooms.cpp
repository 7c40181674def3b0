#include "platform/net/rooms.h"

#include "platform/net/network_view.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"

namespace platform {

void RoomsCallbacks::OnEnable() { The<Rooms>().Client().listeners.push_back(this); }

void RoomsCallbacks::OnDisable() {
    std::erase_if(The<Rooms>().Client().listeners,
                  [this](const Ref<RoomsCallbacks>& each) { return each.Get() == this; });
}

Rooms::Rooms() : client(std::make_unique<RoomsClient>()) {}
Rooms::~Rooms() = default;

const std::vector<Region>& Rooms::Regions() const { return client->regions; }
void Rooms::SetFixedRegion(std::string code) { client->fixedRegion = std::move(code); }
const std::string& Rooms::FixedRegion() const { return client->fixedRegion; }
std::string Rooms::RegionName() const { return {}; }
bool Rooms::ConnectUsingSettings() { return false; }
void Rooms::Disconnect() {}
bool Rooms::IsConnected() const { return client->state != ClientState::Disconnected; }
bool Rooms::IsConnectedAndReady() const {
    return client->state == ClientState::ConnectedToMaster || client->state == ClientState::InLobby || InRoom();
}
ClientState Rooms::State() const { return client->state; }
const std::string& Rooms::NickName() const { return client->nickName; }
void Rooms::SetNickName(std::string name) { client->nickName = std::move(name); }

bool Rooms::JoinLobby() { return false; }
bool Rooms::LeaveLobby() { return false; }
bool Rooms::InLobby() const { return client->state == ClientState::InLobby; }
int Rooms::CountOfPlayers() const { return client->countOfPlayers; }
int Rooms::CountOfRooms() const { return client->countOfRooms; }

bool Rooms::CreateRoom(const std::string&, const RoomOptions&) { return false; }
bool Rooms::JoinRoom(const std::string&) { return false; }
bool Rooms::JoinRandomRoom() { return false; }
bool Rooms::JoinOrCreateRoom(const std::string&, const RoomOptions&) { return false; }
bool Rooms::LeaveRoom(bool) { return false; }
bool Rooms::InRoom() const { return client->state == ClientState::InRoom; }
const std::string& Rooms::RoomName() const { return client->roomName; }
int Rooms::RoomMaxPlayers() const { return client->roomMaxPlayers; }
const std::map<std::string, std::string>& Rooms::RoomProperties() const { return client->roomProperties; }
const std::vector<RoomPlayer>& Rooms::PlayerList() const { return client->players; }
const RoomPlayer* Rooms::FindPlayer(int actorNumber) const {
    for (const auto& each : client->players)
        if (each.actorNumber == actorNumber) return &each;
    return nullptr;
}
int Rooms::LocalActor() const { return InRoom() ? client->localActor : 0; }
bool Rooms::IsMasterClient() const { return InRoom() && client->masterActor == client->localActor; }

Ref<Object> Rooms::Instantiate(std::string_view address, Pose pose, int) {
    return The<Library>().Instantiate(address, pose);
}
void Rooms::Destroy(Ref<Object> object) {
    if (object) object->Destroy();
}
bool Rooms::DestroyPlayerObjects(int) { return false; }
bool Rooms::CloseConnection(int) { return false; }
void Rooms::LoadLevel(int buildIndex) { The<Library>().LoadScene(buildIndex); }

void Rooms::BeginFrame() {}
void Rooms::KeepAlive() {}
void Rooms::Quit() {}

}  // namespace platform
