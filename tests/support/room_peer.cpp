/*
 * Speaks the room protocol over one ENet host, with no thread of its own: packets come in only
 * while a method services the host. Take does that for all the waiting methods, noting the
 * connection, its end and each decoded message. Messages wait in a shared list until Find removes
 * them, and the deadlines run on real time.
 */
#include "support/room_peer.h"

#include <chrono>
#include <stdexcept>
#include <utility>

using namespace platform;

RoomPeer::RoomPeer(int port, const std::string& nickName, const std::string& from) {
    ENetAddress address{};
    ParseAddress(from + ":0", address);
    host = OpenHost(&address, 1);
    ParseAddress(LoopbackAddress(port), address);
    peer = enet_host_connect(host, &address, kLinkChannels, 0);
    ENetEvent event;
    // A constructor that throws runs no destructor, so the host goes first.
    const auto refuse = [this](const char* why) {
        enet_host_destroy(std::exchange(host, nullptr));
        throw std::runtime_error(why);
    };
    if (enet_host_service(host, &event, 2000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT)
        refuse("No room server answers");
    // The hello must go out before the wait, as the welcome is the answer to it.
    Send({.kind = MessageKind::Hello, .name = nickName});
    if (!Await(MessageKind::Welcome)) refuse("The room server does not welcome");
}

RoomPeer::RoomPeer(PoseAsServer) {
    ENetAddress address{};
    ParseAddress("127.0.0.1:0", address);
    host = OpenHost(&address, 1);
    if (!host) throw std::runtime_error("Cannot listen on loopback");
}

RoomPeer::~RoomPeer() {
    // Tells the other side at once, without waiting for a reply. Once that side has ended the
    // connection there is nothing left to end.
    if (peer && !disconnection) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host);
}

bool RoomPeer::AwaitClient(const std::function<void()>& meanwhile) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!peer && std::chrono::steady_clock::now() < end) {
        // Called unchecked, unlike in Await, so an empty function would throw here.
        meanwhile();
        Take(1);
    }
    return peer != nullptr;
}

void RoomPeer::Send(const Message& message, bool reliable) {
    SendMessage(peer, message, reliable);
    // ENet only queues a packet on sending; the flush puts it on the wire without waiting for the
    // next Take.
    enet_host_flush(host);
}

// Skips the encoding of messages, so a test can send bytes that form no valid message.
void RoomPeer::SendBytes(const Bytes& bytes) {
    enet_peer_send(peer, kReliableChannel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
}

void RoomPeer::Take(int milliseconds) {
    ENetEvent event;
    // Only the first pass waits; the others take what is already there. Take(1) waits up to 1 ms
    // for one event, then empties the queue.
    for (int wait = milliseconds; enet_host_service(host, &event, enet_uint32(wait)) > 0; wait = 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnection = CauseOf(event.data);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        std::string error;
        if (auto message = DecodeMessage(event.packet->data, event.packet->dataLength, error))
            received.push_back(std::move(*message));
        else
            throw std::runtime_error("The server sent a malformed message: " + error);
        enet_packet_destroy(event.packet);
    }
}

std::optional<Message> RoomPeer::Find(MessageKind kind) {
    const auto found = std::ranges::find(received, kind, &Message::kind);
    if (found == received.end()) return std::nullopt;
    Message message = std::move(*found);
    // Each message is given out once, oldest first, so a second wait for the same kind needs
    // another message.
    received.erase(found);
    return message;
}

std::optional<Message> RoomPeer::Await(MessageKind kind, const std::function<void()>& meanwhile) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        if (auto found = Find(kind)) return found;
        if (meanwhile) meanwhile();
        Take(1);
    }
    // The last Take may have brought the message just as time ran out.
    return Find(kind);
}

bool RoomPeer::Hears(MessageKind kind, const std::function<void()>& meanwhile) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    // Runs the full quarter second even when the message comes early, then removes it if found.
    while (std::chrono::steady_clock::now() < end) {
        if (meanwhile) meanwhile();
        Take(1);
    }
    return Find(kind).has_value();
}

std::optional<DisconnectCause> RoomPeer::AwaitDisconnection() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!disconnection && std::chrono::steady_clock::now() < end) Take(1);
    return disconnection;
}

int FreeLoopbackPort() {
    ENetAddress address{};
    ParseAddress("127.0.0.1:0", address);
    ENetHost* host = OpenHost(&address, 1);
    const int port = PortOf(host);
    // Closed again so that the caller can open the port itself.
    enet_host_destroy(host);
    return port;
}

std::string LoopbackAddress(int port) { return "127.0.0.1:" + std::to_string(port); }
