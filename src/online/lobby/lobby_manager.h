#pragma once

#include <map>
#include <set>

#include "platform/net/rooms.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace platform {
class Dropdown;
class Image;
class InputField;
class NetworkView;
class Solvar_SceneManager;
class Text;
class UiRect;
}  // namespace platform
class CarModificationSync;
class Solvar_NimbraUIRoom;

/// The lobby manager: connection, region, room list, creation and joining in the garage, then chat, the player
/// list and kicks in the online map. The first one lives across scene loads; a later one removes itself.
class Solvar_NimbraManager : public RoomsCallbacks {
public:
    static inline Ref<Solvar_NimbraManager> Instance;

    Ref<Image> serverIcon;
    Ref<Text> currentServer;
    std::vector<std::string> serverSprites;  ///< icon names, beside `serverNames`
    std::vector<std::string> serverNames;    ///< region codes
    Ref<Object> loadingServer;               ///< shown for a moment after a change of region
    std::vector<RoomPlayer> playersInRoom;   ///< the room's, in its order
    Ref<Object> nimbraObje;                  ///< what the leave action destroys
    Ref<InputField> roomNameInput;           ///< the room list's filter
    Ref<UiRect> rectTransform;               ///< the room list's content, scrolled back to the top by a filter
    Ref<Text> gameplaySceneName;             ///< the room being joined
    Ref<CarModificationSync> rpc_modifiye;   ///< the local player's vehicle's
    Ref<Solvar_SceneManager> sceneManager;
    Ref<InputField> roomName_Input;  ///< the name of a room to create
    Ref<Object> roomName_Uyarı;      ///< "room name" warning
    Ref<Object> bg, browseRoomsPanel, roomsContent, chatLinesPanel, chatLinesContent, noRoomsYet;
    Ref<Object> createRoomButton, exitRoomButton;
    Ref<Object> uyarıPanel;   ///< "warning": the connection is lost
    Ref<Object> kickedPanel;  ///< tells a player whom the room's master removed
    Ref<Text> chat_Text;      ///< the newest chat line
    Ref<Dropdown> MaxPlayer_Dropdown;
    Ref<Text> status, totalOnlinePlayers, totalRooms, region, informer;
    ObjectBuilder roomRow;   ///< builds a `Solvar_NimbraUIRoom`
    ObjectBuilder chatLine;  ///< builds a `Solvar_NimbraUIChatLine`

    std::map<std::string, RoomInfo> cachedRoomList;  ///< the open, visible rooms that the lobby has listed
    std::map<std::string, Ref<Object>> roomListEntries;

    /// Connects, or repeats the texts and the nickname of a connection that exists.
    void Connect();
    void ConnectToServer();
    /// The warning's button: reconnects when the connection is gone.
    void RefreshOnlinePlayers();
    void ChangeServer(std::string code);
    void UpdateServerImage(std::string_view code);

    void OnRoomNameInputChanged(const std::string& newText) { FilterRoomListByName(newText); }
    /// Shows the cached rooms whose names contain the filter, in any case, and only those.
    void FilterRoomListByName(std::string_view filter);
    void UpdateCachedRoomList(const std::vector<RoomInfo>& rooms);
    void ClearRoomListView();
    void UpdateRoomListView(const std::vector<const RoomInfo*>& rooms);

    void CreateRoom();
    void JoinSelectedRoom(Solvar_NimbraUIRoom& room);
    void LoadLevel();
    /// Sends the field's text to the room, and empties it.
    void Chat(InputField& input);
    void RPCChat(std::string nickName, std::string text);
    void ExitRoom();
    void ExitLobby();
    /// The room's master only; the server enforces it too.
    void KickSelectedPlayer(int selectedIndex);
    void KickPlayer(const RoomPlayer& player);
    void UpdatePlayerList();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override;

    void ShowStatus(std::string_view text);
    /// The warning of a lost connection, or the news of a kick; nothing when the player left by himself.
    void TellWhy(DisconnectCause cause);
    /// The room's panels in place of the lobby's, with that news.
    void ShowRoom(std::string_view news);
    /// Which of the lobby's panels show: the room list with its create button, or the room with leave and chat.
    void ShowPanels(bool lobby, bool room);
    void UpdateCounters();
    void FindLocalVehicle();
    /// Re-sends the local car's state for a player whose car has come anew, who may have lost what was sent.
    void OnCarCopyStarted(int owner);
    Routine baglaniyor();  ///< "connecting": the busy indicator
    Routine guncelle();    ///< "update": re-sends the local car's state for a newcomer
    /// Starts `guncelle` unless one waits already: that one serves whoever came meanwhile.
    void ResendForNewcomer();

    Ref<NetworkView> view;
    /// The lobby asked for the room being joined; a room that a map joins by itself loads nothing.
    bool roomRequested = false;
    std::set<int> carsSeen;  ///< the players whose cars have started here, since this scene or room began
    Task resendWaiting;      ///< `guncelle`, before it has asked the car
};

/// One row of the room list, with its join button.
class Solvar_NimbraUIRoom : public Component {
public:
    std::string roomNameString;
    std::string mapNameString;  ///< the room's "scene"; `mapName` shows it as the player reads it
    Ref<Text> roomName, mapName, maxPlayers;
    int level = 0;  ///< the map's build index

    void Check(std::string _roomName, std::string _mapName, std::string _maxPlayers);
    /// Remembers the row's map, and joins its room.
    void JoinRoom();
};

/// One line of the room chat.
class Solvar_NimbraUIChatLine : public Component {
public:
    Ref<Text> text;

    /// Colours the name and the message; whatever tags they hold show as typed.
    void Line(std::string_view nickName, std::string_view message);

private:
    void Awake() override;
};
