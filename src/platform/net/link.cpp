/*
 * Wraps ENet's addresses, hosts and sending. ParseAddress and OpenHost start the library on first
 * use. SendMessage encodes and passes on to SendEncoded, which, for a peer given a counter by
 * CountQueued, adds the packet's size to it; Uncount takes the size off when ENet frees the
 * packet.
 */
#include "platform/net/link.h"

#include <charconv>
#include <mutex>

#include "platform/core/log.h"

namespace platform {
namespace {

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        enet_initialize();
        std::atexit(enet_deinitialize);
    });
}

/// A counted packet gives its bytes back when ENet is done with it: sent, or acknowledged when reliable.
void Uncount(ENetPacket* packet) { *static_cast<std::size_t*>(packet->userData) -= packet->dataLength; }

}  // namespace

bool ParseAddress(std::string_view text, ENetAddress& address) {
    InitialiseOnce();
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    int port = -1;
    const std::string_view digits = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars takes a minus sign and stops at the first character that is no digit, so both the
    // range and the end are checked: "80x" and "-1" fail, as does an empty port.
    if (error != std::errc{} || end != digits.data() + digits.size() || port < 0 || port > 65535) return false;
    address.port = static_cast<enet_uint16>(port);
    return enet_address_set_host(&address, std::string(text.substr(0, colon)).c_str()) == 0;
}

std::string AddressText(const ENetAddress& address) {
    char host[64] = {};
    enet_address_get_host_ip(&address, host, sizeof host);
    return std::string(host) + ":" + std::to_string(address.port);
}

ENetHost* OpenHost(const ENetAddress* address, std::size_t peers) {
    InitialiseOnce();
    ENetHost* host = enet_host_create(address, peers, kLinkChannels, 0, 0);
    if (!host) return nullptr;
    host->maximumPacketSize = LinkLimits::packet;
    host->maximumWaitingData = LinkLimits::waitingData;
    host->duplicatePeers = LinkLimits::peersFromOneAddress;
    return host;
}

int PortOf(ENetHost* host) {
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    return bound.port;
}

void SendMessage(ENetPeer* peer, const Message& message, bool reliable) {
    SendEncoded(peer, EncodeMessage(message), reliable);
}

void SendEncoded(ENetPeer* peer, const Bytes& bytes, bool reliable) {
    if (bytes.size() > LinkLimits::packet)
        return LogWarning("Did not send a message of {} bytes, more than a packet holds", bytes.size());
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (auto* queued = static_cast<std::size_t*>(peer->data)) {
        *queued += packet->dataLength;
        // The packet carries the counter's address, since Uncount is given nothing but the packet.
        packet->userData = queued;
        packet->freeCallback = Uncount;
    }
    // A refused packet still belongs to the caller; destroying it also runs Uncount on a counted
    // one, which takes its size off again.
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
        enet_packet_destroy(packet);
}

// SendEncoded reads `data` as a counter, so nothing else may be kept there; null turns counting
// off for later packets.
void CountQueued(ENetPeer* peer, std::size_t* bytes) { peer->data = bytes; }

}  // namespace platform
