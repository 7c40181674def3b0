#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/rooms.h"
#include "platform/prelude.h"

namespace platform {
class Text;
}

namespace Torvik {

/// Custom properties of a room or of a player, as text by name.
using CustomProperties = std::map<std::string, std::string>;

/// Sets custom properties of the current room or of this client's player through the room server, in one update;
/// everyone in the room sees them once the server has set them. False, with a line in the log, when the service
/// refuses: outside a room, another's player, the room by other than its master, too many properties.
struct NimbraExtentionss {
    static bool SetCustomProperties(const platform::RoomPlayer& player, const std::string& key,
                                    const std::string& value);
    static bool SetCustomProperties(platform::Rooms& room, const std::string& key, const std::string& value);
    /// Keys and values alternate; an odd count sets nothing.
    static bool SetCustomProperties(const platform::RoomPlayer& player, const std::vector<std::string>& args);
    static bool SetCustomProperties(platform::Rooms& room, const std::vector<std::string>& args);
};

/// A row of a player list: a player's name and car.
class PlayerItem_UI : public Component {
public:
    Ref<Text> PlayerName, PlayerCar;

    void Init(const std::string& playerName, const std::string& playerCar);
};

}  // namespace Torvik
