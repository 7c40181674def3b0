#include "platform/net/link.h"
#include "platform/net/room_server.h"

namespace platform {
namespace {

constexpr int kViewsPerActor = 1000;  ///< an instance's view is numbered actor * 1000 + 1..999

bool IsSceneView(int viewId) { return viewId >= 1 && viewId < kViewsPerActor; }
int OwnerOf(int viewId) { return viewId / kViewsPerActor; }

}  // namespace

RoomServer::Room* RoomServer::RoomOf(const Peer& peer) {
    const auto found = rooms.find(peer.room);
    return peer.room.empty() || found == rooms.end() ? nullptr : &found->second;
}

RoomServer::Peer* RoomServer::PlayerIn(Room& room, int actor) {
    const auto found = std::ranges::find(room.players, actor, &Peer::actor);
    return found != room.players.end() ? *found : nullptr;
}

bool RoomServer::MaySend(const Peer& peer, int viewId) {
    return IsSceneView(viewId) || (viewId > 0 && OwnerOf(viewId) == peer.actor);
}

void RoomServer::ToRoom(Room& room, const Message& message, const Peer* except, bool reliable) {
    for (const Peer* each : room.players)
        if (each != except) SendMessage(each->link, message, reliable);
}

void RoomServer::Rpc(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "a call outside a room");
    if (message.name.empty()) return Drop(peer, "a call without a name");
    if (!MaySend(peer, message.viewId)) return Drop(peer, "a call on another player's object");
    message.actor = peer.actor;
    if (message.number == 0) return ToRoom(*room, message, &peer);
    Peer* target = PlayerIn(*room, message.number);
    if (!target) return Drop(peer, "a call to a player who is not in the room");
    SendMessage(target->link, message);
}

void RoomServer::Stream(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "a stream outside a room");
    const bool owner = IsSceneView(message.viewId) ? room->Master() == peer.actor
                                                   : message.viewId > 0 && OwnerOf(message.viewId) == peer.actor;
    if (!owner) return Drop(peer, "a stream of another player's object");
    message.actor = peer.actor;
    ToRoom(*room, message, &peer, message.number != 0);
}

void RoomServer::Instantiate(Peer& peer, Message& message) {
    Room* room = RoomOf(peer);
    if (!room) return Drop(peer, "an instance outside a room");
    if (message.name.empty()) return Drop(peer, "an instance without an address");
    const int serial = message.viewId - peer.actor * kViewsPerActor;
    if (serial < 1 || serial >= kViewsPerActor) return Drop(peer, "an instance numbered outside its owner's range");
    if (std::ranges::find(room->cache, message.viewId, &Instance::viewId) != room->cache.end())
        return Drop(peer, "an instance with a number in use");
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

void RoomServer::DestroyObjectsOf(Room& room, int actor) {
    for (const Instance& each : room.cache)
        if (each.owner == actor)
            ToRoom(room, {.kind = MessageKind::Destroy, .actor = actor, .viewId = each.viewId}, nullptr);
    std::erase_if(room.cache, [&](const Instance& each) { return each.owner == actor; });
}

}  // namespace platform
