#include "control/network/room_helpers.h"

#include "platform/ui/text.h"

namespace Torvik {

bool NimbraExtentionss::SetCustomProperties(CustomProperties& properties, const std::vector<std::string>& args) {
    if (args.size() % 2) {
        LogWarning("Custom properties need a value for each key");
        return false;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) properties[args[i]] = args[i + 1];
    return true;
}

void PlayerItem_UI::Init(const std::string& playerName, const std::string& playerCar) {
    if (PlayerName) PlayerName->SetText(playerName);
    if (PlayerCar) PlayerCar->SetText(playerCar);
}

}  // namespace Torvik
