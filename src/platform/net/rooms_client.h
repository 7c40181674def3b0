#pragma once

#include "platform/net/rooms.h"

namespace platform {

/// The state behind `Rooms`: the connection, the lobby's counters, the room and its players, and the views that this
/// client knows.
class RoomsClient {
public:
    ClientState state = ClientState::Disconnected;
    std::string fixedRegion;
    std::string nickName;
    int countOfPlayers = 0, countOfRooms = 0;

    std::string roomName;
    int roomMaxPlayers = 0;
    std::map<std::string, std::string> roomProperties;
    std::vector<RoomPlayer> players;
    int localActor = 0;
    int masterActor = 0;

    std::vector<Region> regions;
    std::vector<Ref<RoomsCallbacks>> listeners;
    std::vector<Ref<NetworkView>> views;
};

}  // namespace platform
