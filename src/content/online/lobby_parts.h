#pragma once

// Pieces of the lobby screen.

#include "content/screens/panels.h"

class Solvar_NimbraManager;

namespace content {

/// A row of the room list: the room's name, its map, its count of players and a join button.
void BuildRoomRow(Object& row);
/// A line of the lobby's chat.
void BuildChatLine(Object& line);
/// The dialog that makes a room: the online maps, a name and a size. It gives the dialog's root.
Ref<Object> AddNewRoomDialog(View<> parent, Solvar_NimbraManager& lobby);

}  // namespace content
