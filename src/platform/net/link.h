#pragma once

#include <string>
#include <string_view>

#include <enet/enet.h>

#include "platform/net/message.h"

namespace platform {

/// ENet's defaults let one peer fill the memory (32 MiB packets and queues, any number of peers from one address).
struct LinkLimits {
    static constexpr std::size_t packet = 512 * 1024;  ///< bytes; a skin picture is up to about 60 kB
    static constexpr std::size_t waitingData = 2 * 1024 * 1024;
    static constexpr std::size_t peersFromOneAddress = 16;
    /// Bytes waiting to go to one peer, or for its acknowledgement: some seconds of a busy room, skins included.
    static constexpr std::size_t queued = 2 * 1024 * 1024;
};

enum LinkChannel : std::uint8_t { kReliableChannel, kUnreliableChannel, kLinkChannels };

/// "HOST:PORT" as an address; false when it is not one or the host is unknown.
bool ParseAddress(std::string_view text, ENetAddress& address);
std::string AddressText(const ENetAddress& address);
/// A host with the limits, listening on `address` when one is given; null when it cannot be made.
ENetHost* OpenHost(const ENetAddress* address, std::size_t peers);
/// The port that a host listens on, as the system chose it for port 0.
int PortOf(ENetHost* host);
void SendMessage(ENetPeer* peer, const Message& message, bool reliable = true);
void SendEncoded(ENetPeer* peer, const Bytes& bytes, bool reliable = true);
/// Keeps count, in `bytes`, of what is queued for the peer from now on: each packet adds its size while ENet holds it.
/// The count must outlive the peer's packets, which go when the peer is reset or its host destroyed.
void CountQueued(ENetPeer* peer, std::size_t* bytes);
/// Why the other side ends a connection, in a disconnection's data.
inline DisconnectCause CauseOf(std::uint32_t data) {
    return data <= std::uint32_t(DisconnectCause::Flooding) ? DisconnectCause(data) : DisconnectCause::None;
}

}  // namespace platform
