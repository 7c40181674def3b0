#pragma once

namespace content {

struct Garage;

/// The online lobby over the main menu: nickname, region, counters, the room list with its filter, making a room
/// on a chosen map, and the warning when the connection is lost. It also makes the lobby manager.
void AddLobbyScreen(const Garage& garage);

}  // namespace content
