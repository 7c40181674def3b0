#pragma once

// Pieces of the lobby screen.

#include "content/screens/panels.h"

class Solvar_NimbraManager;
namespace platform {
class Text;
}

namespace content {

/// A row of the room list: the room's name, its map, its count of players and a join button.
void BuildRoomRow(Object& row);
/// A line of the lobby's chat.
void BuildChatLine(Object& line);
/// Where the lobby shows the room's chat and the way out of the room: the garage's card, or an online map's corner.
struct ChatViews {
    Ref<Object> panel;  ///< shown while in a room
    Ref<Object> lines;  ///< parent of the chat lines
    Ref<Text> newest;   ///< repeats the newest line
    Ref<Object> leave;  ///< leaves the room; shown while in one
};
/// The living lobby shows its chat in `views` from now on, and hides the views that it had.
void LendChat(const ChatViews& views);
/// The dialog that makes a room: the online maps, a name and a size. It gives the dialog's root.
Ref<Object> AddNewRoomDialog(View<> parent, Solvar_NimbraManager& lobby);

}  // namespace content
