/*
 * Writes custom properties through the room service and fills in a row of a player list. The
 * overloads that take a list first turn it into a map, and a list that fails there does not reach
 * the service; otherwise the service's own answer is returned.
 */
#include "control/network/room_helpers.h"

#include <optional>

#include "platform/ui/text.h"

namespace Torvik {

namespace {

/// The pairs of `args`, or nothing when a key lacks its value.
std::optional<CustomProperties> Pairs(const std::vector<std::string>& args) {
    if (args.size() % 2) {
        LogWarning("Custom properties need a value for each key");
        return std::nullopt;
    }
    CustomProperties properties;
    // The list a, 1, b, 2 gives a=1 and b=2; a key that comes twice keeps its later value.
    for (std::size_t i = 0; i < args.size(); i += 2) properties[args[i]] = args[i + 1];
    return properties;
}

}  // namespace

bool NimbraExtentionss::SetCustomProperties(const platform::RoomPlayer& player, const std::string& key,
                                            const std::string& value) {
    return The<platform::Rooms>().SetPlayerProperties(player.actorNumber, {{key, value}});
}

bool NimbraExtentionss::SetCustomProperties(platform::Rooms& room, const std::string& key, const std::string& value) {
    return room.SetRoomProperties({{key, value}});
}

bool NimbraExtentionss::SetCustomProperties(const platform::RoomPlayer& player, const std::vector<std::string>& args) {
    const auto properties = Pairs(args);
    // An empty list has an even count, so it yields an empty map rather than nothing, and the
    // service is still asked.
    return properties && The<platform::Rooms>().SetPlayerProperties(player.actorNumber, *properties);
}

bool NimbraExtentionss::SetCustomProperties(platform::Rooms& room, const std::vector<std::string>& args) {
    const auto properties = Pairs(args);
    return properties && room.SetRoomProperties(*properties);
}

void PlayerItem_UI::Init(const std::string& playerName, const std::string& playerCar) {
    if (PlayerName) PlayerName->SetText(playerName);
    if (PlayerCar) PlayerCar->SetText(playerCar);
}

}  // namespace Torvik
