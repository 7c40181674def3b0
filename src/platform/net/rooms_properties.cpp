/*
 * Both setters check a request against what this client knows of the room and pass it on as a
 * SetProperties message, without touching the stored properties. The stored maps are written here
 * only in PropertiesChanged, which merges an incoming change and then tells the callbacks. Number
 * 0 means the room itself in both directions, and another number means that player. True from a
 * setter therefore says that the request was passed on or was empty, not that the new values
 * already hold.
 */
#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/net/rooms_client.h"

namespace platform {
namespace {

/// Logs why a request stays here, and answers that it was not sent.
bool KeptBack(const std::string& why) {
    LogWarning("{}", why);
    return false;
}

}  // namespace

bool Rooms::SetRoomProperties(const std::map<std::string, std::string>& properties) {
    if (!InRoom()) return KeptBack("Room properties are set only in a room");
    if (!IsMasterClient()) return KeptBack("Only the master client sets the room's properties");
    if (!PropertiesFit(client->roomProperties, properties))
        return KeptBack(fmt::format("A room has at most {} properties", MessageLimits::properties));
    // An empty map is a success that sends nothing.
    if (!properties.empty())
        client->Send({.kind = MessageKind::SetProperties, .number = 0, .options = {.properties = properties}});
    return true;
}

bool Rooms::SetPlayerProperties(int actorNumber, const std::map<std::string, std::string>& properties) {
    if (!InRoom()) return KeptBack("Player properties are set only in a room");
    const RoomPlayer* player = FindPlayer(actorNumber);
    // An unknown number finds no player and is refused just as another player's number is.
    if (!player || !player->isLocal) return KeptBack("A player sets only his own properties");
    if (!PropertiesFit(player->properties, properties))
        return KeptBack(fmt::format("A player has at most {} properties", MessageLimits::properties));
    if (!properties.empty())
        client->Send(
            {.kind = MessageKind::SetProperties, .number = actorNumber, .options = {.properties = properties}});
    return true;
}

/// Applied only as the server tells it, the sender's own included, so that what the server refused never shows.
void RoomsClient::PropertiesChanged(const Message& message) {
    if (state != ClientState::InRoom) return;
    const auto& changed = message.options.properties;
    if (message.actor == 0) {
        // Merges key by key: a key that the message does not name keeps its value.
        for (const auto& [key, value] : changed) roomProperties[key] = value;
        return Notify(&RoomsCallbacks::OnRoomPropertiesUpdate, changed);
    }
    const auto found = std::ranges::find(players, message.actor, &RoomPlayer::actorNumber);
    // For a player who is not in the list the change is dropped, and no callback runs.
    if (found == players.end()) return;
    for (const auto& [key, value] : changed) found->properties[key] = value;
    Notify(&RoomsCallbacks::OnPlayerPropertiesUpdate, *found, changed);
}

}  // namespace platform
