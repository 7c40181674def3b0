/*
 * Takes peers into rooms and out of them, and keeps the properties of rooms and players. The ways
 * in all end in Enter, which gives the newcomer the room's state and tells the others; the way out
 * is Exit, which undoes this and erases a room left empty. A request for a room that can't be met
 * is answered through Refuse, while leaving or setting properties out of turn ends in Drop. A
 * peer's room name and the room's player list must agree, so they change together.
 */
#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {

// A room with 4 of 4 players is not listed and is again once one leaves. JoinRandomRoom chooses by
// the same test.
bool RoomServer::Room::Listed() const {
    return options.isOpen && options.isVisible && int(players.size()) < options.maxPlayers;
}

// A full, closed or hidden room is marked as removed from the list, which ListingChange relies on.
// Of the properties, only those named in `lobbyProperties` are shown, and a named one that the
// room hasn't set is skipped.
RoomInfo RoomServer::Room::Info() const {
    RoomInfo info{name, int(players.size()), options.maxPlayers, options.isOpen, options.isVisible, !Listed(), {}};
    for (const auto& key : options.lobbyProperties)
        if (const auto found = options.properties.find(key); found != options.properties.end())
            info.properties[key] = found->second;
    return info;
}

// Counts onward from the last number given, so one just freed isn't reused at once. With a highest
// of 12 and `nextActor` at 13, the search goes back to 1; if 1 and 2 are still in the room, 3 is
// given and `nextActor` becomes 4.
int RoomServer::Room::TakeActor(int highest) {
    // After two million players have come through, numbers of those long gone come round again. A full room leaves
    // one free among the first `kLargestRoom`.
    highest = std::clamp(highest, kLargestRoom, RoomLimits::actor);
    while (nextActor > highest || std::ranges::find(players, nextActor, &Peer::actor) != players.end())
        nextActor = nextActor > highest ? 1 : nextActor + 1;
    return nextActor++;
}

// Zero means that no size was chosen, and CreateRoom turns it into the largest. One and negative
// sizes are refused.
RoomError RoomServer::CheckOptions(const RoomOptions& options) const {
    const bool sized = options.maxPlayers == 0 || (options.maxPlayers >= 2 && options.maxPlayers <= kLargestRoom);
    return sized ? RoomError::None : RoomError::BadRequest;
}

// The refused request's kind travels in `number` and the error in `count`.
void RoomServer::Refuse(Peer& peer, MessageKind request, RoomError error, std::string text) {
    Send(peer, {.kind = MessageKind::Failed, .number = int(request), .count = int(error), .text = text});
}

void RoomServer::CreateRoom(Peer& peer, Message& message) {
    if (!peer.room.empty()) return Refuse(peer, message.kind, RoomError::NotAllowed, "Already in a room");
    if (message.name.empty()) return Refuse(peer, message.kind, RoomError::BadRequest, "A room needs a name");
    if (rooms.contains(message.name)) return Refuse(peer, message.kind, RoomError::NameTaken, "That name is taken");
    if (CheckOptions(message.options) != RoomError::None)
        return Refuse(peer, message.kind, RoomError::BadRequest, "A room holds 2 to 10 players");
    // The subscript makes the room, so the checks stand before it: a refused request leaves no
    // empty room behind.
    Room& room = rooms[message.name];
    room.name = message.name;
    room.options = message.options;
    if (room.options.maxPlayers == 0) room.options.maxPlayers = kLargestRoom;
    Enter(peer, room, true);
}

// Visibility isn't checked: a hidden room can be joined by whoever knows its name.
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

/// Any of the open rooms, each as likely as the others: no name, however it sorts, catches every quick join.
void RoomServer::JoinRandomRoom(Peer& peer, Message& message) {
    if (!peer.room.empty()) return Refuse(peer, message.kind, RoomError::NotAllowed, "Already in a room");
    Room* chosen = nullptr;
    int open = 0;
    // Each expected property must be present with the same value. Other properties of the room
    // don't matter, and no expectations fit any room.
    const auto fits = [&](const Room& room) {
        return std::ranges::all_of(message.options.properties, [&](const auto& expected) {
            const auto found = room.options.properties.find(expected.first);
            return found != room.options.properties.end() && found->second == expected.second;
        });
    };
    // The nth fitting room replaces the choice with a chance of 1 in n, which evens out. Of three
    // rooms the first is taken for certain, then survives with 1/2 and 2/3, which makes 1/3. The
    // draw must come last in the condition, as `open` may count fitting rooms only.
    for (auto& [name, room] : rooms)
        if (room.Listed() && fits(room) && std::uniform_int_distribution<int>(0, open++)(random) == 0) chosen = &room;
    if (!chosen) return Refuse(peer, message.kind, RoomError::NoRandomRoom, "No room is open");
    Enter(peer, *chosen, false);
}

// If the room exists but is full or closed, the request is refused rather than answered with a new
// room.
void RoomServer::JoinOrCreateRoom(Peer& peer, Message& message) {
    if (rooms.contains(message.name)) return JoinRoom(peer, message);
    CreateRoom(peer, message);
}

void RoomServer::LeaveRoom(Peer& peer, Message&) {
    if (peer.room.empty()) return Drop(peer, "leaving a room outside one");
    // Exit clears the peer's room name, without which JoinLobby below would drop him.
    Exit(peer);
    Send(peer, {.kind = MessageKind::Left});
    if (peer.lobbyBeforeRoom) {
        Message join{.kind = MessageKind::JoinLobby};
        JoinLobby(peer, join);
    }
}

void RoomServer::Enter(Peer& peer, Room& room, bool created) {
    peer.lobbyBeforeRoom = std::exchange(peer.inLobby, false);
    peer.room = room.name;
    peer.actor = room.TakeActor(policy.highestActor);
    // Added before Joined is built, so the player list and the master in it already take the
    // newcomer into account.
    room.players.push_back(&peer);
    Message joined{.kind = MessageKind::Joined, .actor = peer.actor, .number = created, .count = room.Master()};
    joined.name = room.name;
    joined.options = room.options;
    for (const Peer* each : room.players) joined.players.push_back({each->actor, each->nickName});
    Send(peer, joined);
    // Joined goes first, then the instances, the held views and the properties, so the newcomer
    // knows the players before he hears what is theirs.
    for (const Instance& each : room.cache) Send(peer, each.creation);
    for (const auto& [viewId, holder] : room.holders)
        Send(peer, {.kind = MessageKind::TakeOver, .actor = holder, .viewId = viewId});
    SendPlayerProperties(peer, room);
    ToRoom(room, {.kind = MessageKind::PlayerEntered, .actor = peer.actor, .name = peer.nickName}, &peer);
    Changed(room);
}

void RoomServer::Exit(Peer& peer) {
    Room* room = RoomOf(peer);
    if (!room) return;
    // Read while the leaver still counts, to tell afterwards whether the master has changed.
    const int master = room->Master();
    // Out of the list first, so that none of the messages below go to the leaver.
    std::erase(room->players, &peer);
    DestroyObjectsOf(*room, peer.actor);
    GiveBackViewsOf(*room, peer.actor);
    ToRoom(*room, {.kind = MessageKind::PlayerLeft, .actor = peer.actor}, nullptr);
    // Master 0 means that the room is empty and there is no one to tell.
    if (room->Master() != master && room->Master() != 0)
        ToRoom(*room, {.kind = MessageKind::MasterSwitched, .actor = room->Master()}, nullptr);
    // Must precede the erasure, as it reads the room's name.
    Changed(*room);
    if (room->players.empty()) rooms.erase(room->name);
    // Reset last, because the steps above need the actor number. The properties go too, so they
    // don't follow him into the next room.
    peer.room.clear();
    peer.actor = 0;
    peer.properties.clear();
}

// Number 0 means the room's properties, which are the master's to set; otherwise it must be the
// sender's own actor.
void RoomServer::SetProperties(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "setting properties outside a room");
    const bool ofRoom = message.number == 0;
    if (!ofRoom && message.number != peer.actor) return Drop(peer, "setting another player's properties");
    if (ofRoom && room->Master() != peer.actor) return Drop(peer, "setting the room's properties, not its master");
    const auto& changes = message.options.properties;
    auto& held = ofRoom ? room->options.properties : peer.properties;
    // Checked as a whole before anything is written, so a refused batch changes nothing.
    if (changes.empty() || !PropertiesFit(held, changes)) return Drop(peer, "too many properties or none");
    for (const auto& [key, value] : changes) held[key] = value;
    ToRoom(*room, {.kind = MessageKind::PropertiesChanged, .actor = message.number, .options = {.properties = changes}},
           nullptr);
    // The lobby's next round carries the room anew if a property that it shows has changed.
    if (ofRoom) changedRooms.insert(room->name);
}

// Brings a newcomer up to date on the others; players without properties cost no message.
void RoomServer::SendPlayerProperties(Peer& peer, const Room& room) {
    for (const Peer* each : room.players)
        if (each != &peer && !each->properties.empty())
            Send(peer, {.kind = MessageKind::PropertiesChanged,
                        .actor = each->actor,
                        .options = {.properties = each->properties}});
}

}  // namespace platform
