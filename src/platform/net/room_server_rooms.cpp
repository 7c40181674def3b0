#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {

bool RoomServer::Room::Listed() const {
    return options.isOpen && options.isVisible && int(players.size()) < options.maxPlayers;
}

RoomInfo RoomServer::Room::Info() const {
    RoomInfo info{name, int(players.size()), options.maxPlayers, options.isOpen, options.isVisible, !Listed(), {}};
    for (const auto& key : options.lobbyProperties)
        if (const auto found = options.properties.find(key); found != options.properties.end())
            info.properties[key] = found->second;
    return info;
}

RoomError RoomServer::CheckOptions(const RoomOptions& options) const {
    const bool sized = options.maxPlayers == 0 || (options.maxPlayers >= 2 && options.maxPlayers <= kLargestRoom);
    return sized ? RoomError::None : RoomError::BadRequest;
}

void RoomServer::Refuse(Peer& peer, MessageKind request, RoomError error, std::string text) {
    SendMessage(peer.link, {.kind = MessageKind::Failed, .number = int(request), .count = int(error), .text = text});
}

void RoomServer::CreateRoom(Peer& peer, Message& message) {
    if (!peer.room.empty()) return Refuse(peer, message.kind, RoomError::NotAllowed, "Already in a room");
    if (message.name.empty()) return Refuse(peer, message.kind, RoomError::BadRequest, "A room needs a name");
    if (rooms.contains(message.name)) return Refuse(peer, message.kind, RoomError::NameTaken, "That name is taken");
    if (CheckOptions(message.options) != RoomError::None)
        return Refuse(peer, message.kind, RoomError::BadRequest, "A room holds 2 to 10 players");
    Room& room = rooms[message.name];
    room.name = message.name;
    room.options = message.options;
    if (room.options.maxPlayers == 0) room.options.maxPlayers = kLargestRoom;
    Enter(peer, room, true);
}

void RoomServer::JoinRoom(Peer& peer, Message& message) {
    if (!peer.room.empty()) return Refuse(peer, message.kind, RoomError::NotAllowed, "Already in a room");
    const auto found = rooms.find(message.name);
    if (found == rooms.end()) return Refuse(peer, message.kind, RoomError::RoomNotFound, "There is no such room");
    Room& room = found->second;
    if (!room.options.isOpen) return Refuse(peer, message.kind, RoomError::NotAllowed, "The room is closed");
    if (int(room.players.size()) >= room.options.maxPlayers)
        return Refuse(peer, message.kind, RoomError::RoomFull, "The room is full");
    Enter(peer, room, false);
}

void RoomServer::JoinRandomRoom(Peer& peer, Message& message) {
    if (!peer.room.empty()) return Refuse(peer, message.kind, RoomError::NotAllowed, "Already in a room");
    for (auto& [name, room] : rooms)
        if (room.Listed()) return Enter(peer, room, false);
    Refuse(peer, message.kind, RoomError::NoRandomRoom, "No room is open");
}

void RoomServer::JoinOrCreateRoom(Peer& peer, Message& message) {
    if (rooms.contains(message.name)) return JoinRoom(peer, message);
    CreateRoom(peer, message);
}

void RoomServer::LeaveRoom(Peer& peer, Message&) {
    if (peer.room.empty()) return Drop(peer, "leaving a room outside one");
    Exit(peer);
    SendMessage(peer.link, {.kind = MessageKind::Left});
    if (peer.lobbyBeforeRoom) {
        Message join{.kind = MessageKind::JoinLobby};
        JoinLobby(peer, join);
    }
}

void RoomServer::Enter(Peer& peer, Room& room, bool created) {
    peer.lobbyBeforeRoom = std::exchange(peer.inLobby, false);
    peer.room = room.name;
    peer.actor = room.nextActor++;
    room.players.push_back(&peer);
    Message joined{.kind = MessageKind::Joined, .actor = peer.actor, .number = created, .count = room.Master()};
    joined.name = room.name;
    joined.options = room.options;
    for (const Peer* each : room.players) joined.players.push_back({each->actor, each->nickName});
    SendMessage(peer.link, joined);
    for (const Instance& each : room.cache) SendMessage(peer.link, each.creation);
    for (const auto& [viewId, holder] : room.holders)
        SendMessage(peer.link, {.kind = MessageKind::TakeOver, .actor = holder, .viewId = viewId});
    ToRoom(room, {.kind = MessageKind::PlayerEntered, .actor = peer.actor, .name = peer.nickName}, &peer);
    Changed(room);
}

void RoomServer::Exit(Peer& peer) {
    Room* room = RoomOf(peer);
    if (!room) return;
    const int master = room->Master();
    std::erase(room->players, &peer);
    DestroyObjectsOf(*room, peer.actor);
    GiveBackViewsOf(*room, peer.actor);
    ToRoom(*room, {.kind = MessageKind::PlayerLeft, .actor = peer.actor}, nullptr);
    if (room->Master() != master && room->Master() != 0)
        ToRoom(*room, {.kind = MessageKind::MasterSwitched, .actor = room->Master()}, nullptr);
    Changed(*room, room->players.empty());
    if (room->players.empty()) rooms.erase(room->name);
    peer.room.clear();
    peer.actor = 0;
}

}  // namespace platform
