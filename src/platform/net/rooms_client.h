#pragma once

#include <deque>
#include <functional>
#include <set>

#include "platform/net/message.h"
#include "platform/net/rooms.h"
#include "platform/net/rooms_outbox.h"
#include "platform/scene/guard.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform {

class RoomServerThread;

/// The state behind `Rooms`: the connection, the lobby's counters, the room and its players, and the views that this
/// client knows.
class RoomsClient {
public:
    RoomsClient();
    ~RoomsClient();

    ClientState state = ClientState::Disconnected;
    DisconnectCause lastCause = DisconnectCause::None;  ///< why the last connection ended
    std::string fixedRegion;
    std::string nickName;
    int countOfPlayers = 0, countOfRooms = 0;

    std::string roomName;
    int roomMaxPlayers = 0;
    std::map<std::string, std::string> roomProperties;
    std::vector<RoomPlayer> players;
    int localActor = 0;
    int masterActor = 0;

    std::vector<Region> regions;
    std::string regionName;  ///< of the region connected to
    std::vector<Ref<RoomsCallbacks>> listeners;
    std::vector<Ref<NetworkView>> views;
    std::map<int, Ref<Object>> instances;  ///< by view number, of those made through the service
    std::map<int, std::string> addresses;  ///< of those instances that other players made
    std::vector<Message> carried;          ///< the others' instances, to be built again once a loading scene is active
    std::map<int, int> sceneHolders;       ///< scene views that a player has taken over, to that player
    std::set<std::string> refusedTemplates;  ///< addresses that others asked to build here, told once in the log
    int nextInstance = 1;
    bool newsHeld = false;  ///< until a loading scene is active

    // The connection.
    bool Connect(const Region& region, bool mayHost);
    void Disconnect();
    void Close();
    /// Takes what has arrived and queues it as news for the game.
    void Pump();
    /// Hands the queued news to the game, until it is held.
    void Deliver();
    bool Linked() const { return linked; }
    /// Within the server's limits: a call or a request that finds no allowance waits its turn.
    void Send(const Message& message, bool reliable = true);
    void WriteStreams(double now, int rate);

    NetworkView* FindView(int viewId) const;
    /// Builds a template whose view has its number and owner before the creation callbacks run.
    Ref<Object> MakeInstance(const std::string& address, Pose pose, int viewId, int owner);
    /// Before a scene load in a room: notes where the other players' instances stand.
    void NoteCopies();
    /// Once the new scene is active: this player's instances that went with the old one go for everyone, and the
    /// others' are built again where they stood, so that the room looks the same from the new scene.
    void CarryOver();
    const RoomPlayer* Player(int actor) const;
    /// Tells every listener, on the game's thread.
    template <class... Parameters, class... Args>
    void Notify(void (RoomsCallbacks::*callback)(Parameters...), const Args&... args);

    ClientState stateBeforeJoin = ClientState::ConnectedToMaster;

private:
    using Receiver = void (RoomsClient::*)(const Message&);
    static Receiver ReceiverOf(MessageKind kind);
    void Arrive(const std::uint8_t* data, std::size_t size);
    void Lost(std::uint32_t data);
    void WaitForServer();
    void Redial();
    void ForgetRoom();
    void Welcome(const Message& message);
    void LobbyStats(const Message& message);
    void LobbyJoined(const Message& message);
    void LobbyLeft(const Message& message);
    void RoomList(const Message& message);
    void Joined(const Message& message);
    void Failed(const Message& message);
    void PlayerEntered(const Message& message);
    void PlayerLeft(const Message& message);
    void MasterSwitched(const Message& message);
    void NickChanged(const Message& message);
    void Left(const Message& message);
    void Rpc(const Message& message);
    void Stream(const Message& message);
    void Instantiate(const Message& message);
    void Destroy(const Message& message);
    void TakeOver(const Message& message);
    void PropertiesChanged(const Message& message);
    void MarkMaster();
    /// The message as it travels; empty, with a line in the log, when the server would refuse it.
    Bytes Checked(const Message& message) const;
    /// This player's views that stream now.
    std::vector<Ref<NetworkView>> StreamedViews() const;

    _ENetHost* host = nullptr;
    _ENetPeer* peer = nullptr;
    std::string address;
    bool mayHost = false;
    bool linked = false;
    bool leaving = false;
    double dialledAt = 0;
    double streamsDueAt = 0;
    std::unique_ptr<RoomServerThread> hosted;
    std::deque<std::function<void()>> news;
    RoomsOutbox outbox;
};

template <class... Parameters, class... Args>
void RoomsClient::Notify(void (RoomsCallbacks::*callback)(Parameters...), const Args&... args) {
    for (const auto& listener : std::vector(listeners))
        if (listener) Guarded([&] { (listener.Get()->*callback)(args...); });
}

}  // namespace platform
