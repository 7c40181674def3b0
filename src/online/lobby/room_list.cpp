// The lobby's room list, and making and joining rooms.

#include "online/lobby/lobby_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/lobby/online_maps.h"
#include "platform/store/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_rect.h"

namespace {

// Lowers byte by byte. The cast to unsigned char matters because std::tolower is undefined for
// negative values, which the bytes of letters such as "İ" can be where char is signed. In the C
// locale only A to Z change.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& each : lowered) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return lowered;
}

// A room without the property yields an empty string, so its row shows an empty map name.
std::string PropertyOf(const RoomInfo& room, const std::string& name) {
    const auto found = room.properties.find(name);
    return found == room.properties.end() ? std::string() : found->second;
}

}  // namespace

void Solvar_NimbraManager::UpdateCachedRoomList(const std::vector<RoomInfo>& rooms) {
    // The incoming rooms are treated as changes: an open, visible one replaces its cached entry, a
    // closed, hidden or removed one is erased, and a room not mentioned stays cached.
    for (const RoomInfo& room : rooms)
        if (room.isOpen && room.isVisible && !room.removedFromList)
            cachedRoomList.insert_or_assign(room.name, room);
        else
            cachedRoomList.erase(room.name);
}

void Solvar_NimbraManager::ClearRoomListView() {
    // The manager outlives the scene that holds the rows, so a row may be gone already; its entry
    // is cleared all the same.
    for (const auto& [name, row] : roomListEntries)
        if (row) row->Destroy();
    roomListEntries.clear();
}

void Solvar_NimbraManager::FilterRoomListByName(std::string_view filter) {
    // Both sides are lowered, so "CIT" finds "My City". An empty filter is found at position 0 of
    // every name and matches all rooms.
    const std::string wanted = Lowered(filter);
    std::vector<const RoomInfo*> matching;
    // The pointers refer to values inside cachedRoomList, which must not change until
    // UpdateRoomListView has used them.
    for (const auto& [name, room] : cachedRoomList)
        if (Lowered(name).find(wanted) != std::string::npos) matching.push_back(&room);
    // Removes only rows whose room is gone or no longer matches. The others stay, so typing a
    // letter does not rebuild the whole list.
    std::erase_if(roomListEntries, [&](const auto& entry) {
        const bool stale =
            !cachedRoomList.contains(entry.first) || Lowered(entry.first).find(wanted) == std::string::npos;
        if (stale && entry.second) entry.second->Destroy();
        return stale;
    });
    UpdateRoomListView(matching);
    // Only the vertical offset is reset, and only while a filter is set, so an unfiltered refresh
    // keeps the player's place in the list.
    if (!wanted.empty() && rectTransform) rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, 0});
    // Counts rows and not cached rooms, so the notice also appears when rooms exist but none
    // matches the filter.
    ShowIf(noRoomsYet, roomListEntries.empty());
}

void Solvar_NimbraManager::UpdateRoomListView(const std::vector<const RoomInfo*>& rooms) {
    if (!roomsContent || !roomRow) return;
    for (const RoomInfo* room : rooms) {
        // An existing row is left untouched, player count included; fresh counts need
        // ClearRoomListView first, as OnRoomListUpdate does.
        if (roomListEntries.contains(room->name)) continue;
        const Ref<Object> row = Instantiate("Room " + room->name, roomRow, {}, roomsContent);
        row->Get<Solvar_NimbraUIRoom>()->Check(room->name, PropertyOf(*room, "scene"),
                                               fmt::format("{} / {}", room->playerCount, room->maxPlayers));
        roomListEntries[room->name] = row;
    }
}

void Solvar_NimbraManager::CreateRoom() {
    // LoadLevel reads the same preference, so the scene published with the room and the map loaded
    // after joining come from one index.
    const std::optional<std::string> scene = NameFromIndex(Prefs().GetInt("scene_index"));
    const std::string name = roomName_Input ? roomName_Input->GetText() : std::string();
    if (!scene) {
        LogWarning("No scene to make a room for: {}", Prefs().GetInt("scene_index"));
        return;
    }
    if (!name.empty() && name != "Oda Adı") {
        // The scene is named among the lobby properties as well, so that players still in the
        // lobby can see it in their room rows.
        RoomOptions options{.properties = {{"scene", *scene}}, .lobbyProperties = {"scene"}};
        // Without a drop-down the index is -1, RoomSizeAt answers nothing and maxPlayers keeps its
        // default.
        if (const auto size = RoomSizeAt(MaxPlayer_Dropdown ? MaxPlayer_Dropdown->Value() : -1))
            options.maxPlayers = *size;
        // Keeps the service's answer for OnJoinedRoom, which loads the map only when this is true.
        roomRequested = The<Rooms>().CreateRoom(name, options);
    }
    if (name == "Room Name") ShowIf(roomName_Uyarı, true);
}

void Solvar_NimbraManager::JoinSelectedRoom(Solvar_NimbraUIRoom& room) {
    roomRequested = The<Rooms>().JoinRoom(room.roomNameString);
    WriteIf(gameplaySceneName, EscapeRichText(room.roomNameString));
}

void Solvar_NimbraManager::LoadLevel() { The<Rooms>().LoadLevel(Prefs().GetInt("scene_index")); }

void Solvar_NimbraManager::ExitRoom() { The<Rooms>().LeaveRoom(true); }
void Solvar_NimbraManager::ExitLobby() { The<Rooms>().LeaveLobby(); }

void Solvar_NimbraUIRoom::Check(std::string _roomName, std::string _mapName, std::string _maxPlayers) {
    // Names come from other players, so they are escaped for display; the table's own titles go
    // through translation instead.
    WriteIf(roomName, EscapeRichText(_roomName));
    const OnlineMap* map = OnlineMapNamed(_mapName);
    if (map)
        SayIf(mapName, map->title);
    else
        WriteIf(mapName, EscapeRichText(_mapName));
    WriteIf(maxPlayers, _maxPlayers);
    // Stored as received, without escaping, because JoinSelectedRoom passes it to the service to
    // find the room. The moves come last, after the labels have used both strings.
    roomNameString = std::move(_roomName);
    mapNameString = std::move(_mapName);
}

void Solvar_NimbraUIRoom::JoinRoom() {
    if (const OnlineMap* map = OnlineMapNamed(mapNameString)) {
        level = map->buildIndex;
        // Written before the join is requested, since LoadLevel reads it once the room is entered:
        // a row for "Dag_Yolu_Online" stores 3.
        Prefs().SetInt("scene_index", level);
    }
    if (Solvar_NimbraManager::Instance) Solvar_NimbraManager::Instance->JoinSelectedRoom(*this);
}
