/*
 * Builds the lobby's pieces of interface and ties them to its components: rows for rooms, lines of
 * chat, and the dialog that makes a new room. The room row and the dialog store their widgets in
 * fields of the room component and the lobby manager, and LendChat points the manager at the chat
 * views it is given. The chosen map is read from the preferences, which the tiles' highlights
 * follow.
 */
#include "content/online/lobby_parts.h"

#include "content/garage/garage.h"
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "online/lobby/lobby_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/lobby/online_maps.h"
#include "platform/store/preferences.h"
#include "shell/main_menu.h"

namespace content {
namespace {

using namespace theme;

constexpr Vec2 kMapTile{150, 112};

/// Marks the map that the next room is made on.
class MarksChosenMap : public Component {
public:
    std::vector<std::pair<int, Ref<Object>>> highlights;  ///< by build index

private:
    void LateUpdate() override {
        // Read anew every frame, so the highlight follows the preference wherever it was changed,
        // and none shows if no tile has that index.
        for (const auto& [index, highlight] : highlights) highlight->SetActive(index == Prefs().GetInt("scene_index"));
    }
};

void AddMapTiles(View<> body) {
    const View<StackLayout> tiles = AddRow(body, kMapTile.y);
    const Ref<MarksChosenMap> marks = tiles.Owner().Add<MarksChosenMap>();
    for (const OnlineMap& map : kOnlineMaps) {
        // The menu's choice of map, kept with the lobby, which outlives the menu.
        const auto tile = AddTile(tiles, map.title, map.icon, kMapTile)
                              .Flex()
                              .Named(fmt::format("Multi_Maplar({})", map.buildIndex))
                              .OnClick([index = map.buildIndex] { sahnege::Multi_Maplar(index); });
        // Entered before the lock test, so that a stored choice of a locked map is marked as well.
        marks->highlights.emplace_back(map.buildIndex, AddHighlight(tile));
        if (The<Library>().SceneAt(map.buildIndex)) continue;
        // Listed, so that players see what is coming, but not yet open.
        tile->interactable = false;
        AddIcon(tile, "lock", 24, kMuted).Dock(kTopRight, 10);
    }
}

}  // namespace

void BuildRoomRow(Object& object) {
    const View<StackLayout> row = MakeListRow(object, 68, Edges::Sides(16, 6));
    // Added before its labels because it keeps hold of them; they start empty.
    Solvar_NimbraUIRoom& room = *object.Add<Solvar_NimbraUIRoom>();
    AddIcon(row, "meeting_room", 30, kAccent);
    room.roomName = AddLabel(row, "", kAction).Flex(2).Named("roomName");
    AddIcon(row, "map", 24, kMuted);
    room.mapName = AddLabel(row, "", kCaption, kMuted).Flex().Named("mapName");
    AddIcon(row, "group", 24, kMuted);
    room.maxPlayers = AddLabel(row, "", kCaption).Width(64).Named("maxPlayers");
    AddButton(row, "Join", "login", Look::Primary)
        .Width(130)
        .Calls("JoinRoom", Ref<Solvar_NimbraUIRoom>(&room), &Solvar_NimbraUIRoom::JoinRoom);
}

void BuildChatLine(Object& object) {
    object.GetOrAdd<UiRect>()->SetSize({400, 30});
    const Ref<Text> line = object.Add<Text>();
    line->font = kBody;
    line->color = kInk;
    line->alignment = kMiddleLeft;
    line->wrap = true;
    // The text wraps at the width of 400 set above and its height then follows the number of
    // lines, so the 30 is just a start.
    line->fit = TextFit::Height;
    object.Add<Solvar_NimbraUIChatLine>();
}

void LendChat(const ChatViews& views) {
    const Ref<Solvar_NimbraManager> lobby = Solvar_NimbraManager::Instance;
    if (!lobby) return;
    // The old views have to be hidden before the fields are overwritten, as the manager then no
    // longer refers to them. Views that are already lent are left alone here; whether they show is
    // settled below by whether the player is in a room.
    if (lobby->chatLinesPanel != views.panel) ShowIf(lobby->chatLinesPanel, false);
    if (lobby->exitRoomButton != views.leave) ShowIf(lobby->exitRoomButton, false);
    lobby->chatLinesPanel = views.panel;
    lobby->chatLinesContent = views.lines;
    lobby->chat_Text = views.newest;
    lobby->exitRoomButton = views.leave;
    const bool inRoom = The<Rooms>().InRoom();
    ShowIf(views.panel, inRoom);
    ShowIf(views.leave, inRoom);
}

Ref<Object> AddNewRoomDialog(View<> parent, Solvar_NimbraManager& lobby) {
    const Dialog dialog = AddClosableDialog(parent, "multi", "New room", 720);
    AddMapTiles(dialog.body);
    const View<StackLayout> name = AddRow(dialog.body);
    AddIcon(name, "edit", 30, kMuted);
    lobby.roomName_Input = AddTextField(name, "Room name", 24).Flex().Named("roomName_Input");
    // Starts hidden and is handed to the manager along with the input it concerns.
    lobby.roomName_Uyarı =
        AddLabel(dialog.body, "Give the room a name of its own.", kCaption, kDanger).Named("roomName_Uyarı").Hidden();
    const View<StackLayout> size = AddRow(dialog.body);
    AddIcon(size, "group", 30, kMuted);
    AddLabel(size, "Players").Flex();
    std::vector<std::string> sizes;
    // The options follow the order of kRoomSizes, so an option's position in the list is also its
    // index in that array.
    for (int each : kRoomSizes) sizes.push_back(std::to_string(each));
    lobby.MaxPlayer_Dropdown = AddDropdown(size, sizes).Width(160).Named("MaxPlayer_Dropdown");
    AddButton(dialog.body, "Make the room", "add_circle", Look::Primary)
        .Calls("CreateRoom", Ref<Solvar_NimbraManager>(&lobby), &Solvar_NimbraManager::CreateRoom);
    return dialog.root;
}

}  // namespace content
