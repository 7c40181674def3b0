#pragma once

#include "platform/net/network_view.h"
#include "platform/net/rooms_client.h"

// This client in a room, as the room service would report it.

/// The players by actor number; `local` is this client, `master` the room's master.
inline void EnterRoom(std::vector<int> actors, int local, int master) {
    RoomsClient& client = The<Rooms>().Client();
    client.state = ClientState::InRoom;
    client.localActor = local;
    client.masterActor = master;
    client.players.clear();
    for (int actor : actors)
        client.players.push_back({actor, "P" + std::to_string(actor), actor == local, actor == master});
}

/// A call from another player, as it arrives.
template <class... Args>
bool Arrives(NetworkView& view, int from, const std::string& method, const Args&... args) {
    return view.Receive(method, {ToNetValue(args)...}, The<Rooms>().FindPlayer(from));
}

/// That player enters, and the room's listeners hear of it.
inline void Enters(int actor) {
    RoomsClient& client = The<Rooms>().Client();
    const RoomPlayer player{actor, "P" + std::to_string(actor)};
    client.players.push_back(player);
    for (const Ref<RoomsCallbacks>& listener : std::vector(client.listeners))
        if (listener) listener->OnPlayerEnteredRoom(player);
}

/// That player leaves, and the room's listeners hear of it.
inline void Leaves(int actor) {
    RoomsClient& client = The<Rooms>().Client();
    const auto gone = std::ranges::find(client.players, actor, &RoomPlayer::actorNumber);
    const RoomPlayer player = *gone;
    client.players.erase(gone);
    for (const Ref<RoomsCallbacks>& listener : std::vector(client.listeners))
        if (listener) listener->OnPlayerLeftRoom(player);
}
