#pragma once

#include "content/screens/view.h"

namespace platform {
class Solvar_SceneManager;
}
class AddressSceneLoader;
class ChatManager;
class OdadanAtma;
class internet_Checker;
class setting;

namespace content {

struct RoomPanels {
    Ref<ChatManager> chat;
    Ref<OdadanAtma> players;
    Ref<setting> leave;
    Ref<internet_Checker> reachability;
};

/// An online map's room screens on `canvas`: the chat, the players with kick buttons for the room's master, the
/// leave button and the no-network warning. Without a vehicle, or a room, the player goes back to the garage
/// through `loader`.
RoomPanels AddRoomPanels(View<> canvas, Ref<Solvar_SceneManager> sceneManager, Ref<AddressSceneLoader> loader);

}  // namespace content
