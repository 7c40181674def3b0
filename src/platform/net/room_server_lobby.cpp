#include <utility>

#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {

/// A peer in the lobby already has the list and hears every change, so asking again brings nothing new.
void RoomServer::JoinLobby(Peer& peer, Message&) {
    if (!peer.room.empty()) return Drop(peer, "joining the lobby from a room");
    Send(peer, {.kind = MessageKind::LobbyJoined});
    if (std::exchange(peer.inLobby, true)) return;
    for (const Bytes& part : listedParts) SendBytes(peer, part);
    SendStats(peer);
}

void RoomServer::LeaveLobby(Peer& peer, Message&) {
    if (!peer.inLobby) return Drop(peer, "leaving the lobby outside it");
    peer.inLobby = false;
    Send(peer, {.kind = MessageKind::LobbyLeft});
}

void RoomServer::Changed(const Room& room) {
    statsChanged = true;
    changedRooms.insert(room.name);
}

/// The lobby learns the state of each changed room at the end of a round, not every step on the way: a room that
/// came and went between two rounds is never mentioned, so players who make and leave rooms fast cost the others
/// little. Whoever joins the lobby is given the rooms as of the last round, and the rounds after bring him up to date.
void RoomServer::SendLobbyNews(double now) {
    if (now < newsDueAt) return;
    newsDueAt = now + policy.newsEvery;
    std::vector<RoomInfo> news;
    for (const std::string& name : std::exchange(changedRooms, {}))
        if (std::optional<RoomInfo> change = ListingChange(name)) news.push_back(std::move(*change));
    std::vector<Bytes> parts;
    if (!news.empty()) {
        parts = RoomListParts(news);
        std::vector<RoomInfo> all;
        for (const auto& [name, info] : listed) all.push_back(info);
        listedParts = RoomListParts(all);
    }
    const Bytes stats =
        EncodeMessage({.kind = MessageKind::LobbyStats, .number = int(peers.size()), .count = int(rooms.size())});
    for (auto& [link, peer] : peers) {
        if (!peer.inLobby) continue;
        for (const Bytes& part : parts) SendBytes(peer, part);
        if (statsChanged) SendBytes(peer, stats);
    }
    statsChanged = false;
}

std::optional<RoomInfo> RoomServer::ListingChange(const std::string& name) {
    const auto room = rooms.find(name);
    const auto told = listed.find(name);
    const bool wasListed = told != listed.end();
    // The lobby never learns a hidden room's name.
    if (room == rooms.end() || !room->second.options.isVisible) {
        if (!wasListed) return std::nullopt;
        RoomInfo gone = told->second;
        gone.removedFromList = true, gone.playerCount = 0;
        listed.erase(told);
        return gone;
    }
    RoomInfo info = room->second.Info();
    if (info.removedFromList) {
        if (!wasListed) return std::nullopt;
        listed.erase(told);
        return info;
    }
    if (wasListed && told->second == info) return std::nullopt;
    listed[name] = info;
    return info;
}

std::vector<Bytes> RoomServer::RoomListParts(const std::vector<RoomInfo>& rooms) {
    // A game refuses a list longer than the limit whole, and a packet holds 512 KiB, so a long list goes in parts.
    constexpr std::size_t kPartBytes = LinkLimits::packet / 2;
    const auto bytesOf = [](const RoomInfo& room) {
        std::size_t bytes = room.name.size() + 32;
        for (const auto& [key, value] : room.properties) bytes += key.size() + value.size() + 8;
        return bytes;
    };
    std::vector<Bytes> parts;
    Message part{.kind = MessageKind::RoomList};
    std::size_t bytes = 0;
    for (const RoomInfo& room : rooms) {
        if (part.rooms.size() == MessageLimits::rooms || bytes + bytesOf(room) > kPartBytes) {
            parts.push_back(EncodeMessage(part));
            part.rooms.clear(), bytes = 0;
        }
        part.rooms.push_back(room), bytes += bytesOf(room);
    }
    parts.push_back(EncodeMessage(part));
    return parts;
}

void RoomServer::SendStats(Peer& peer) {
    Send(peer, {.kind = MessageKind::LobbyStats, .number = int(peers.size()), .count = int(rooms.size())});
}

RoomServerThread::RoomServerThread(const std::string& address, RoomServer::Policy policy)
    : server(std::make_unique<RoomServer>(address, std::move(policy))) {
    if (server->Listening())
        thread = std::thread([this] {
            while (!stop) server->Serve(5);
        });
}

}  // namespace platform
