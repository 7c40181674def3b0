#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/prelude.h"

namespace platform {
class Text;
}

namespace Torvik {

/// Custom properties of a room or of a player, as text by name.
using CustomProperties = std::map<std::string, std::string>;

/// Sets custom properties in one update.
struct NimbraExtentionss {
    static void SetCustomProperties(CustomProperties& properties, const std::string& key, const std::string& value) {
        properties[key] = value;
    }
    /// Keys and values alternate; an odd count sets nothing.
    static bool SetCustomProperties(CustomProperties& properties, const std::vector<std::string>& args);
};

/// A row of a player list: a player's name and car.
class PlayerItem_UI : public Component {
public:
    Ref<Text> PlayerName, PlayerCar;

    void Init(const std::string& playerName, const std::string& playerCar);
};

}  // namespace Torvik
