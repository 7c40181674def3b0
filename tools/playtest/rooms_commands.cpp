// What the room service knows, as the game's screens read it.

#include "command.h"
#include "platform/net/rooms.h"

namespace {

// Indexed by the number of the state, so a state added to the enumeration needs its name here at
// the same place.
constexpr const char* kStates[] = {
    "Disconnected", "Connecting", "ConnectedToMaster", "JoiningLobby", "InLobby", "Joining", "InRoom", "Leaving"};

Json DescribeRooms(Session& session, Arguments&) {
    session.Boot();
    const Rooms& rooms = The<Rooms>();
    Json players = Json::array();
    // Stays 0 when no listed player is marked as master, as with an empty list.
    int master = 0;
    for (const RoomPlayer& each : rooms.PlayerList()) {
        players.push_back({{"actor", each.actorNumber}, {"name", each.nickName}, {"local", each.isLocal}});
        if (each.isMasterClient) master = each.actorNumber;
    }
    // The fields are read without running a frame in between, so they describe one moment.
    return {{"state", kStates[static_cast<int>(rooms.State())]},
            {"region", rooms.RegionName()},
            {"online", rooms.CountOfPlayers()},
            {"rooms", rooms.CountOfRooms()},
            {"room", rooms.RoomName()},
            {"actor", rooms.LocalActor()},
            {"master", master},
            {"players", players}};
}

const CommandTable kCommands{{"rooms", DescribeRooms}};

}  // namespace
