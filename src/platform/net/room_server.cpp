#include "platform/net/room_server.h"

#include <chrono>

#include <pthread.h>
#include <time.h>

#include "platform/core/log.h"
#include "platform/net/link.h"

namespace platform {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RoomServer::RoomServer(const std::string& address) {
    ENetAddress bound{};
    if (ParseAddress(address, bound)) host = OpenHost(&bound, kMostPeers);
    if (!host) LogWarning("The room server cannot listen on {}", address);
}

RoomServer::~RoomServer() {
    if (!host) return;
    for (auto& [link, peer] : peers) enet_peer_disconnect_now(link, std::uint32_t(DisconnectCause::ServerTimeout));
    enet_host_destroy(host);
}

int RoomServer::Port() const { return host ? PortOf(host) : 0; }

void RoomServer::Serve(int milliseconds) {
    ENetEvent event;
    for (int wait = milliseconds; host && enet_host_service(host, &event, enet_uint32(wait)) > 0; wait = 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) Connect(event.peer);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) Disconnect(event.peer);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        if (auto found = peers.find(event.peer); found != peers.end() && !found->second.closing)
            Receive(found->second, event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    SendLobbyNews();
    if (host) enet_host_flush(host);
}

void RoomServer::Connect(_ENetPeer* link) {
    Peer& peer = peers[link];
    peer.link = link;
    peer.allowedAt = SteadySeconds();
    statsChanged = true;
}

void RoomServer::Disconnect(_ENetPeer* link) {
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    Exit(found->second);
    peers.erase(found);
    statsChanged = true;
}

void RoomServer::Receive(Peer& peer, const std::uint8_t* data, std::size_t size) {
    ++peer.received;
    if (!Afford(peer, size)) return CutOff(peer, DisconnectCause::Flooding);
    std::string error;
    std::optional<Message> message = DecodeMessage(data, size, error);
    if (!message) return Drop(peer, error);
    if (!IsClientKind(message->kind)) return Drop(peer, "a server's message");
    (this->*HandlerOf(message->kind))(peer, *message);
}

void RoomServer::Drop(Peer& peer, const std::string& reason) {
    ++peer.dropped;
    LogWarning("Dropped a message from {} ({}): {}", AddressText(peer.link->address),
               peer.nickName.empty() ? "no name" : peer.nickName, reason);
}

bool RoomServer::Afford(Peer& peer, std::size_t size) {
    const double now = SteadySeconds(), elapsed = now - peer.allowedAt;
    peer.allowedAt = now;
    peer.messageAllowance =
        std::min(peer.messageAllowance + elapsed * PeerLimits::messagesPerSecond, PeerLimits::messageBurst) - 1;
    peer.byteAllowance =
        std::min(peer.byteAllowance + elapsed * PeerLimits::bytesPerSecond, PeerLimits::byteBurst) - double(size);
    return peer.messageAllowance >= 0 && peer.byteAllowance >= 0;
}

void RoomServer::CutOff(Peer& peer, DisconnectCause cause) {
    LogWarning("Cut off {} ({}) after {} messages: {}", AddressText(peer.link->address),
               peer.nickName.empty() ? "no name" : peer.nickName, peer.received,
               cause == DisconnectCause::Flooding ? "it sends too much" : "closed by the room's master");
    // The room hears of it at once, whether or not the player's game acknowledges the disconnection.
    Exit(peer);
    peer.closing = true;
    enet_peer_disconnect_later(peer.link, std::uint32_t(cause));
}

RoomServer::Handler RoomServer::HandlerOf(MessageKind kind) {
    struct KindHandler {
        MessageKind kind;
        Handler handler;
    };
    static constexpr KindHandler kHandlers[] = {
        {MessageKind::Hello, &RoomServer::Hello},
        {MessageKind::SetNickName, &RoomServer::SetNickName},
        {MessageKind::JoinLobby, &RoomServer::JoinLobby},
        {MessageKind::LeaveLobby, &RoomServer::LeaveLobby},
        {MessageKind::CreateRoom, &RoomServer::CreateRoom},
        {MessageKind::JoinRoom, &RoomServer::JoinRoom},
        {MessageKind::JoinRandomRoom, &RoomServer::JoinRandomRoom},
        {MessageKind::JoinOrCreateRoom, &RoomServer::JoinOrCreateRoom},
        {MessageKind::LeaveRoom, &RoomServer::LeaveRoom},
        {MessageKind::DestroyPlayerObjects, &RoomServer::DestroyPlayerObjects},
        {MessageKind::CloseConnection, &RoomServer::CloseConnection},
        {MessageKind::Rpc, &RoomServer::Rpc},
        {MessageKind::Stream, &RoomServer::Stream},
        {MessageKind::Instantiate, &RoomServer::Instantiate},
        {MessageKind::Destroy, &RoomServer::Destroy},
        {MessageKind::TakeOver, &RoomServer::TakeOver},
    };
    return std::ranges::find(kHandlers, kind, &KindHandler::kind)->handler;
}

void RoomServer::Hello(Peer& peer, Message& message) {
    SetNickName(peer, message);
    SendMessage(peer.link, {.kind = MessageKind::Welcome});
    SendStats(peer);
}

void RoomServer::SetNickName(Peer& peer, Message& message) {
    peer.nickName = TrimmedNickName(message.name);
    if (Room* room = RoomOf(peer))
        ToRoom(*room, {.kind = MessageKind::NickChanged, .actor = peer.actor, .name = peer.nickName}, &peer);
}

void RoomServer::JoinLobby(Peer& peer, Message&) {
    if (!peer.room.empty()) return Drop(peer, "joining the lobby from a room");
    peer.inLobby = true;
    SendMessage(peer.link, {.kind = MessageKind::LobbyJoined});
    std::vector<RoomInfo> listed;
    for (const auto& [name, room] : rooms)
        if (room.Listed()) listed.push_back(room.Info());
    SendRoomList(peer.link, listed);
    SendStats(peer);
}

void RoomServer::LeaveLobby(Peer& peer, Message&) {
    if (!peer.inLobby) return Drop(peer, "leaving the lobby outside it");
    peer.inLobby = false;
    SendMessage(peer.link, {.kind = MessageKind::LobbyLeft});
}

void RoomServer::Changed(const Room& room, bool gone) {
    statsChanged = true;
    if (!room.options.isVisible) return;  // the lobby never learns a hidden room's name
    std::erase_if(lobbyNews, [&](const RoomInfo& each) { return each.name == room.name; });
    lobbyNews.push_back(room.Info());
    lobbyNews.back().removedFromList |= gone;
}

void RoomServer::SendLobbyNews() {
    for (auto& [link, peer] : peers) {
        if (!peer.inLobby) continue;
        if (!lobbyNews.empty()) SendRoomList(link, lobbyNews);
        if (statsChanged) SendStats(peer);
    }
    lobbyNews.clear();
    statsChanged = false;
}

void RoomServer::SendRoomList(_ENetPeer* link, const std::vector<RoomInfo>& listed) {
    // A game refuses a list longer than the limit whole, and a packet holds 512 KiB, so a long list goes in parts.
    constexpr std::size_t kPartBytes = LinkLimits::packet / 2;
    const auto bytesOf = [](const RoomInfo& room) {
        std::size_t bytes = room.name.size() + 32;
        for (const auto& [key, value] : room.properties) bytes += key.size() + value.size() + 8;
        return bytes;
    };
    Message part{.kind = MessageKind::RoomList};
    std::size_t bytes = 0;
    for (const RoomInfo& room : listed) {
        if (part.rooms.size() == MessageLimits::rooms || bytes + bytesOf(room) > kPartBytes) {
            SendMessage(link, part);
            part.rooms.clear(), bytes = 0;
        }
        part.rooms.push_back(room), bytes += bytesOf(room);
    }
    SendMessage(link, part);
}

void RoomServer::SendStats(Peer& peer) const {
    SendMessage(peer.link, {.kind = MessageKind::LobbyStats, .number = int(peers.size()), .count = int(rooms.size())});
}

RoomServerThread::RoomServerThread(const std::string& address) : server(std::make_unique<RoomServer>(address)) {
    if (server->Listening())
        thread = std::thread([this] {
            while (!stop) server->Serve(5);
        });
}

double RoomServerThread::ProcessorSeconds() {
    clockid_t clock{};
    timespec used{};
    if (!thread.joinable() || pthread_getcpuclockid(thread.native_handle(), &clock) != 0) return 0;
    clock_gettime(clock, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

RoomServerThread::~RoomServerThread() {
    stop = true;
    if (thread.joinable()) thread.join();
}

}  // namespace platform
