#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/message.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace platform {

/// What a room server lets its players do, beyond the fixed limits of the wire format.
struct RoomServerPolicy {
    std::vector<std::string> templates{std::string(kSharedTemplates)};  ///< address prefixes that rooms build
    double helloWithin = 30;               ///< seconds that a new connection has to say Hello, on a server however busy
    double newsEvery = 0.5;                ///< seconds between two rounds of the lobby's news
    double summaryEvery = 10;              ///< seconds between two lines in the log about dropped messages
    int highestActor = RoomLimits::actor;  ///< from `kLargestRoom` up
};

/// The server of one region: its lobby, its rooms and the relay between the players of each room. It knows nothing of
/// the game; it stamps what it relays with the sender and passes on only what the sender may send.
class RoomServer {
public:
    using Policy = RoomServerPolicy;

    /// Listens on "HOST:PORT"; port 0 takes a free one. Check `Listening` afterwards.
    explicit RoomServer(const std::string& address, Policy policy = {});
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;

    bool Listening() const { return host != nullptr; }
    int Port() const;
    /// Handles what arrives within `milliseconds`, and sends the lobby's news.
    void Serve(int milliseconds);

    static constexpr int kLargestRoom = 10;
    static constexpr std::size_t kMostPeers = 4000;  ///< ENet numbers its peers in 12 bits

    /// What one connection may send. A connection that sends more is flooding, and is cut off.
    struct PeerLimits {
        static constexpr double messagesPerSecond = 120;  ///< ten views streamed at 10 Hz, and calls
        static constexpr double messageBurst = 360;
        static constexpr double bytesPerSecond = 128 * 1024;
        static constexpr double byteBurst = 1024 * 1024;  ///< two of the largest packets
    };

private:
    /// One connection, with the counters by which it is judged.
    struct Peer {
        _ENetPeer* link = nullptr;
        std::string nickName;
        bool greeted = false;  ///< it has said Hello
        double connectedAt = 0;
        std::size_t queued = 0;  ///< bytes that ENet holds for it, unsent or unacknowledged
        bool inLobby = false;
        bool lobbyBeforeRoom = false;
        std::string room;  ///< empty outside a room
        int actor = 0;
        std::map<std::string, std::string> properties;  ///< custom ones, while in the room
        bool closing = false;                           ///< dropped by the master; whatever else it sends is ignored
        std::uint64_t received = 0, dropped = 0;
        std::uint64_t droppedLately = 0;  ///< since the last summary
        double messageAllowance = PeerLimits::messageBurst, byteAllowance = PeerLimits::byteBurst;
        double allowedAt = 0;  ///< seconds, when the allowances were last topped up
    };
    struct Instance {
        int viewId;
        int owner;
        Message creation;
    };
    struct Room {
        std::string name;
        RoomOptions options;
        std::vector<Peer*> players;  ///< by ascending actor
        int nextActor = 1;
        /// The actor number for the next player: never one in the room, nor above `highest`.
        int TakeActor(int highest);
        int nextListed = 0;
        std::vector<Instance> cache;
        std::map<int, int> holders;  ///< scene views that a player has taken over, to that player
        int Master() const { return players.empty() ? 0 : players.front()->actor; }
        bool Listed() const;
        RoomInfo Info() const;
        /// Who alone may call and stream the view: 0 for a scene view that no player holds, which anyone may call
        /// and the master streams; -1 for a number that is no one's.
        int Holder(int viewId) const;
    };
    using Handler = void (RoomServer::*)(Peer&, Message&);

    void Receive(Peer& peer, const std::uint8_t* data, std::size_t size);
    /// Counts a message that breaks a rule; the log has a summary of them now and then.
    void Drop(Peer& peer, const char* reason);
    void SummariseDrops(double now);
    /// Spends the peer's allowance on a message of `size` bytes; false when it has none left.
    bool Afford(Peer& peer, std::size_t size) const;
    void CutOff(Peer& peer, DisconnectCause cause);
    /// Queues a message for the peer, unless it is being cut off; a peer that lets too much wait is cut off.
    void Send(Peer& peer, const Message& message, bool reliable = true);
    void SendBytes(Peer& peer, const Bytes& bytes, bool reliable = true);
    /// Ends at once the connections that cannot be kept: those that do not read and those that never said Hello.
    void Reap(double now);
    /// Marks for reaping the connections that have not said Hello in time.
    void FindSilentPeers(double now);
    void Connect(_ENetPeer* link);
    void Disconnect(_ENetPeer* link);
    /// Services the host for up to `milliseconds`, minding how long the server went without reading.
    int Service(_ENetEvent& event, int milliseconds);
    static Handler HandlerOf(MessageKind kind);

    // The connection and the lobby.
    void Hello(Peer& peer, Message& message);
    void SetNickName(Peer& peer, Message& message);
    void JoinLobby(Peer& peer, Message& message);
    void LeaveLobby(Peer& peer, Message& message);
    void Changed(const Room& room);
    /// Tells the lobby how the rooms changed since the last round, at most once every `Policy::newsEvery`.
    void SendLobbyNews(double now);
    /// What the lobby must hear of the room of that name, if anything, since the last round; `listed` follows.
    std::optional<RoomInfo> ListingChange(const std::string& name);
    void SendStats(Peer& peer);
    /// A list of rooms as messages that a game accepts.
    static std::vector<Bytes> RoomListParts(const std::vector<RoomInfo>& listed);

    // Rooms.
    void CreateRoom(Peer& peer, Message& message);
    void JoinRoom(Peer& peer, Message& message);
    void JoinRandomRoom(Peer& peer, Message& message);
    void JoinOrCreateRoom(Peer& peer, Message& message);
    void LeaveRoom(Peer& peer, Message& message);
    void Refuse(Peer& peer, MessageKind request, RoomError error, std::string text);
    RoomError CheckOptions(const RoomOptions& options) const;
    void Enter(Peer& peer, Room& room, bool created);
    void Exit(Peer& peer);

    // Relay.
    void Rpc(Peer& peer, Message& message);
    void Stream(Peer& peer, Message& message);
    void Instantiate(Peer& peer, Message& message);
    void Destroy(Peer& peer, Message& message);
    void TakeOver(Peer& peer, Message& message);
    void GiveBack(Peer& peer, Message& message);
    void DestroyPlayerObjects(Peer& peer, Message& message);
    void CloseConnection(Peer& peer, Message& message);
    /// A player sets his own custom properties, and the master the room's; the whole room hears what changed.
    void SetProperties(Peer& peer, Message& message);
    /// Tells a player who has just entered the custom properties of those already there.
    void SendPlayerProperties(Peer& peer, const Room& room);
    Room* RoomOf(const Peer& peer);
    Peer* PlayerIn(Room& room, int actor);
    void DestroyObjectsOf(Room& room, int actor);
    /// Hands the scene views that the player holds back to the scene, telling the room.
    void GiveBackViewsOf(Room& room, int actor);
    void ToRoom(Room& room, const Message& message, const Peer* except, bool reliable = true);

    Policy policy;
    _ENetHost* host = nullptr;
    std::map<_ENetPeer*, Peer> peers;
    std::map<std::string, Room> rooms;
    std::set<std::string> changedRooms;      ///< since the last round of news
    std::map<std::string, RoomInfo> listed;  ///< the rooms as the lobby was last told
    std::vector<Bytes> listedParts;          ///< `listed`, encoded for whoever joins the lobby
    bool statsChanged = false;
    double newsDueAt = 0;
    double greetingsDueAt = 0;       ///< when to look again for connections that have not said Hello
    std::vector<_ENetPeer*> reaped;  ///< to be disconnected at once, at the end of this service
    std::mt19937 random{std::random_device{}()};

    /// When the server last read its socket, and how long it had then gone without: a message may have arrived as
    /// long before it was read, and the allowances count it as of then.
    double readAt = 0, unread = 0;

    std::map<std::string, std::uint64_t> drops;  ///< by reason, since the last summary
    double summaryDueAt = 0;
};

/// A room server on a thread of its own, until this goes.
class RoomServerThread {
public:
    explicit RoomServerThread(const std::string& address, RoomServer::Policy policy = {});
    ~RoomServerThread();
    bool Listening() const { return server->Listening(); }
    int Port() const { return server->Port(); }
    /// Seconds of processor time that the server's thread has used.
    double ProcessorSeconds();

private:
    std::unique_ptr<RoomServer> server;
    std::atomic<bool> stop{false};
    std::thread thread;
};

}  // namespace platform
