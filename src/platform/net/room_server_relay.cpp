/*
 * Passes what one player does in a room on to the others, once the room's state shows that he may
 * do it. A handler finds the sender's room through RoomOf, checks the request against the room's
 * instance cache and its table of held views, and ends in Drop if a rule is broken. The cache and
 * the table are changed before the room is told, and Enter replays both to newcomers, so they must
 * match what the players have heard.
 */
#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {
namespace {

// The quotient is the owning actor: with 1000 views per actor, view 3007 belongs to actor 3.
int OwnerOf(int viewId) { return viewId / kViewsPerActor; }

}  // namespace

// Null when the peer is in no room, which callers must check. The pointer leads into `rooms`, so
// it ends with the room when Exit erases it.
RoomServer::Room* RoomServer::RoomOf(const Peer& peer) {
    const auto found = rooms.find(peer.room);
    return peer.room.empty() || found == rooms.end() ? nullptr : &found->second;
}

RoomServer::Peer* RoomServer::PlayerIn(Room& room, int actor) {
    const auto found = std::ranges::find(room.players, actor, &Peer::actor);
    return found != room.players.end() ? *found : nullptr;
}

// Gives the actor who controls a view, 0 for a scene view that no one holds, and -1 for a number
// that is neither a scene view nor positive. As -1 equals no actor, callers that compare it with
// the sender turn such numbers away.
int RoomServer::Room::Holder(int viewId) const {
    if (!IsSceneView(viewId)) return viewId > 0 ? OwnerOf(viewId) : -1;
    const auto held = holders.find(viewId);
    return held != holders.end() ? held->second : 0;
}

// The message is encoded once and the same bytes go to each player. A null `except` includes the
// sender.
void RoomServer::ToRoom(Room& room, const Message& message, const Peer* except, bool reliable) {
    const Bytes bytes = EncodeMessage(message);
    for (Peer* each : room.players)
        if (each != except) SendBytes(*each, bytes, reliable);
}

void RoomServer::Rpc(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "a call outside a room");
    if (message.name.empty()) return Drop(peer, "a call without a name");
    // Holder 0 passes: anyone in the room may call on a scene view that no one holds.
    if (const int holder = room->Holder(message.viewId); holder != 0 && holder != peer.actor)
        return Drop(peer, "a call on another player's object");
    // Overwrites whatever actor the sender wrote, so a player can't speak under another's number.
    message.actor = peer.actor;
    // Number 0 addresses everyone but the sender; any other number is the one actor meant.
    if (message.number == 0) return ToRoom(*room, message, &peer);
    Peer* target = PlayerIn(*room, message.number);
    if (!target) return Drop(peer, "a call to a player who is not in the room");
    Send(*target, message);
}

void RoomServer::Stream(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "a stream outside a room");
    const int holder = room->Holder(message.viewId);
    // Stricter than Rpc: a scene view that no one holds is streamed by the master alone, so its
    // state has one source.
    if ((holder == 0 ? room->Master() : holder) != peer.actor) return Drop(peer, "a stream of another player's object");
    message.actor = peer.actor;
    // A nonzero number asks for reliable delivery.
    ToRoom(*room, message, &peer, message.number != 0);
}

void RoomServer::Instantiate(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "an instance outside a room");
    if (!IsSharedTemplate(policy.templates, message.name))
        return Drop(peer, "an instance of a template that rooms do not build");
    // With 1000 views per actor, actor 3 may use 3001 to 3999: 3000 gives serial 0 and 4000 gives
    // 1000, and both are dropped.
    const int serial = message.viewId - peer.actor * kViewsPerActor;
    if (serial < 1 || serial >= kViewsPerActor) return Drop(peer, "an instance numbered outside its owner's range");
    if (std::ranges::find(room->cache, message.viewId, &Instance::viewId) != room->cache.end())
        return Drop(peer, "an instance with a number in use");
    if (std::ranges::count(room->cache, peer.actor, &Instance::owner) >= RoomLimits::instances)
        return Drop(peer, "an instance beyond a player's share");
    // Stamped before caching, because Enter sends the cached message to newcomers as it stands.
    message.actor = peer.actor;
    room->cache.push_back({message.viewId, peer.actor, message});
    ToRoom(*room, message, &peer);
}

void RoomServer::Destroy(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "a destruction outside a room");
    const auto found = std::ranges::find(room->cache, message.viewId, &Instance::viewId);
    if (found == room->cache.end()) return Drop(peer, "a destruction of an unknown instance");
    if (found->owner != peer.actor && room->Master() != peer.actor)
        return Drop(peer, "a destruction of another player's instance");
    room->cache.erase(found);
    message.actor = peer.actor;
    ToRoom(*room, message, &peer);
}

/// Only an object of the world that no other player holds: a trailer hitched to one car is no one else's to take.
void RoomServer::TakeOver(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "taking over a view outside a room");
    if (!IsSharedSceneView(message.viewId)) return Drop(peer, "taking over a view that no player may hold");
    const int holder = room->Holder(message.viewId);
    // Asking for a view already held changes nothing and is checked before the limit, so a player
    // at his limit may repeat himself.
    if (holder == peer.actor) return;
    if (holder != 0) return Drop(peer, "taking over a view that another player holds");
    if (std::ranges::count(room->holders, peer.actor, &std::pair<const int, int>::second) >= RoomLimits::heldViews)
        return Drop(peer, "taking over more views than a player may hold");
    room->holders[message.viewId] = peer.actor;
    message.actor = peer.actor;
    // The sender is told as well, which is how he learns that the view is his.
    ToRoom(*room, message, nullptr);
}

void RoomServer::GiveBack(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    // Holder also names the player for views of his own instances, so the scene view check is
    // needed to keep those out.
    if (!room || room->Holder(message.viewId) != peer.actor || !IsSharedSceneView(message.viewId))
        return Drop(peer, "giving back a view that the player does not hold");
    room->holders.erase(message.viewId);
    ToRoom(*room, {.kind = MessageKind::TakeOver, .viewId = message.viewId}, nullptr);
}

// The actor need not be in the room any more; if he owns nothing, nothing is sent.
void RoomServer::DestroyPlayerObjects(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room || room->Master() != peer.actor) return Drop(peer, "destroying a player's objects but not the master");
    DestroyObjectsOf(*room, message.number);
}

void RoomServer::CloseConnection(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room || room->Master() != peer.actor) return Drop(peer, "closing a connection but not the master");
    Peer* target = PlayerIn(*room, message.number);
    if (!target) return Drop(peer, "closing the connection of a player who is not in the room");
    CutOff(*target, DisconnectCause::Kicked);
}

// The numbers are gathered first, since the erased instances can't be asked for them afterwards.
// Exit takes the leaver out of `players` before calling, so he isn't sent his own losses.
void RoomServer::DestroyObjectsOf(Room& room, int actor) {
    std::vector<int> gone;
    for (const Instance& each : room.cache)
        if (each.owner == actor) gone.push_back(each.viewId);
    std::erase_if(room.cache, [&](const Instance& each) { return each.owner == actor; });
    for (int viewId : gone) ToRoom(room, {.kind = MessageKind::Destroy, .actor = actor, .viewId = viewId}, nullptr);
}

// Works as DestroyObjectsOf does, but the views stay in the world: a TakeOver without an actor
// returns each to no one.
void RoomServer::GiveBackViewsOf(Room& room, int actor) {
    std::vector<int> returned;
    for (const auto& [viewId, holder] : room.holders)
        if (holder == actor) returned.push_back(viewId);
    std::erase_if(room.holders, [&](const auto& each) { return each.second == actor; });
    for (int viewId : returned) ToRoom(room, {.kind = MessageKind::TakeOver, .viewId = viewId}, nullptr);
}

}  // namespace platform
