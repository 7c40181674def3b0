#include "platform/net/room_server.h"

#include <chrono>

#include <fmt/core.h>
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

RoomServer::RoomServer(const std::string& address, Policy policy) : policy(std::move(policy)) {
    ENetAddress bound{};
    if (ParseAddress(address, bound)) host = OpenHost(&bound, kMostPeers);
    if (!host) LogWarning("The room server cannot listen on {}", address);
    readAt = newsDueAt = SteadySeconds();
    listedParts = RoomListParts({});
    summaryDueAt = readAt + this->policy.summaryEvery;
}

RoomServer::~RoomServer() {
    if (!host) return;
    SummariseDrops(summaryDueAt);
    for (auto& [link, peer] : peers) enet_peer_disconnect_now(link, std::uint32_t(DisconnectCause::ServerTimeout));
    enet_host_destroy(host);
}

int RoomServer::Port() const { return host ? PortOf(host) : 0; }

void RoomServer::Serve(int milliseconds) {
    ENetEvent event;
    for (int wait = milliseconds; host && Service(event, wait) > 0; wait = 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) Connect(event.peer);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) Disconnect(event.peer);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        if (auto found = peers.find(event.peer); found != peers.end() && !found->second.closing)
            Receive(found->second, event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    const double now = SteadySeconds();
    SendLobbyNews(now);
    Reap(now);
    SummariseDrops(now);
    if (host) enet_host_flush(host);
}

int RoomServer::Service(ENetEvent& event, int milliseconds) {
    unread = std::max(unread, SteadySeconds() - readAt);
    const int serviced = enet_host_service(host, &event, enet_uint32(milliseconds));
    readAt = SteadySeconds();
    if (serviced <= 0) unread = 0;  // all that had come is read
    return serviced;
}

void RoomServer::Connect(_ENetPeer* link) {
    Peer& peer = peers[link];
    peer.link = link;
    peer.connectedAt = peer.allowedAt = readAt;
    CountQueued(link, &peer.queued);
    statsChanged = true;
}

void RoomServer::Disconnect(_ENetPeer* link) {
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    Exit(found->second);
    CountQueued(link, nullptr);
    peers.erase(found);
    statsChanged = true;
}

void RoomServer::Receive(Peer& peer, const std::uint8_t* data, std::size_t size) {
    ++peer.received;
    if (!Afford(peer, size)) return CutOff(peer, DisconnectCause::Flooding);
    std::string error;
    std::optional<Message> message = DecodeMessage(data, size, error);
    if (!message) return Drop(peer, "it cannot be read");
    if (!IsClientKind(message->kind)) return Drop(peer, "a server's message");
    (this->*HandlerOf(message->kind))(peer, *message);
}

void RoomServer::Drop(Peer& peer, const char* reason) {
    ++peer.dropped, ++peer.droppedLately;
    ++drops[reason];
}

/// One line for every dropped message would let a few connections fill the disk; one line now and then says enough.
void RoomServer::SummariseDrops(double now) {
    if (now < summaryDueAt) return;
    summaryDueAt = now + policy.summaryEvery;
    if (drops.empty()) return;
    std::uint64_t total = 0;
    std::string reasons;
    for (const auto& [reason, count] : drops) {
        total += count;
        reasons += fmt::format("{}{} {}", reasons.empty() ? "" : ", ", count, reason);
    }
    int senders = 0;
    const Peer* most = nullptr;
    for (auto& [link, peer] : peers) {
        if (!peer.droppedLately) continue;
        ++senders;
        if (!most || peer.droppedLately > most->droppedLately) most = &peer;
    }
    LogWarning("Dropped {} messages from {} connections: {}{}", total, senders, reasons,
               most ? fmt::format("; the most, {}, from {} ({})", most->droppedLately, AddressText(most->link->address),
                                  most->nickName.empty() ? "no name" : most->nickName)
                    : "");
    drops.clear();
    for (auto& [link, peer] : peers) peer.droppedLately = 0;
}

bool RoomServer::Afford(Peer& peer, std::size_t size) const {
    // Counted as of its arrival: after a stall, a backlog that came in at the allowed rate may exceed a burst.
    const double elapsed = std::max(0.0, readAt - peer.allowedAt);
    peer.allowedAt = readAt;
    const double messages = PeerLimits::messageBurst + unread * PeerLimits::messagesPerSecond;
    const double bytes = PeerLimits::byteBurst + unread * PeerLimits::bytesPerSecond;
    peer.messageAllowance = std::min(peer.messageAllowance + elapsed * PeerLimits::messagesPerSecond, messages) - 1;
    peer.byteAllowance = std::min(peer.byteAllowance + elapsed * PeerLimits::bytesPerSecond, bytes) - double(size);
    return peer.messageAllowance >= 0 && peer.byteAllowance >= 0;
}

void RoomServer::CutOff(Peer& peer, DisconnectCause cause) {
    LogWarning("Cut off {} ({}) after {} messages: {}", AddressText(peer.link->address),
               peer.nickName.empty() ? "no name" : peer.nickName, peer.received,
               cause == DisconnectCause::Flooding ? "it sends too much" : "closed by the room's master");
    // The room hears of it at once, whether or not the player's game acknowledges the disconnection.
    Exit(peer);
    peer.inLobby = false;
    peer.closing = true;
    enet_peer_disconnect_later(peer.link, std::uint32_t(cause));
}

void RoomServer::Send(Peer& peer, const Message& message, bool reliable) {
    SendBytes(peer, EncodeMessage(message), reliable);
}

void RoomServer::SendBytes(Peer& peer, const Bytes& bytes, bool reliable) {
    if (peer.closing) return;
    SendEncoded(peer.link, bytes, reliable);
    if (peer.queued <= LinkLimits::queued) return;
    // Its room may be being told something right now, so it leaves the room once this service is over.
    peer.closing = true;
    reaped.push_back(peer.link);
}

void RoomServer::Reap(double now) {
    if (now >= greetingsDueAt) FindSilentPeers(now);
    for (_ENetPeer* link : std::exchange(reaped, {})) {
        const auto found = peers.find(link);
        if (found == peers.end()) continue;
        Peer& peer = found->second;
        LogWarning("Cut off {} ({}): {}", AddressText(link->address), peer.nickName.empty() ? "no name" : peer.nickName,
                   peer.greeted ? "it does not read what it is sent" : "it never said Hello");
        Exit(peer);
        // What waits for it goes at once: that is the memory it was holding.
        enet_peer_disconnect_now(link, std::uint32_t(DisconnectCause::ServerTimeout));
        CountQueued(link, nullptr);
        peers.erase(found);
        statsChanged = true;
    }
}

void RoomServer::FindSilentPeers(double now) {
    greetingsDueAt = now + std::min(1.0, policy.helloWithin / 2);
    for (auto& [link, peer] : peers)
        if (!peer.greeted && !peer.closing && now - peer.connectedAt > policy.helloWithin) {
            peer.closing = true;
            reaped.push_back(link);
        }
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
        {MessageKind::GiveBack, &RoomServer::GiveBack},
        {MessageKind::SetProperties, &RoomServer::SetProperties},
    };
    return std::ranges::find(kHandlers, kind, &KindHandler::kind)->handler;
}

void RoomServer::Hello(Peer& peer, Message& message) {
    peer.greeted = true;
    SetNickName(peer, message);
    Send(peer, {.kind = MessageKind::Welcome});
    SendStats(peer);
}

void RoomServer::SetNickName(Peer& peer, Message& message) {
    peer.nickName = TrimmedNickName(message.name);
    if (Room* room = RoomOf(peer))
        ToRoom(*room, {.kind = MessageKind::NickChanged, .actor = peer.actor, .name = peer.nickName}, &peer);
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
