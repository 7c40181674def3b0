/*
 * Looks up online maps and room sizes in their fixed tables and derives a scene's plain name from
 * its build index, answering null or empty for what it cannot find.
 */
#include "online/lobby/online_maps.h"

#include "platform/prelude.h"
#include "platform/scene/loading.h"

std::optional<int> RoomSizeAt(int index) {
    // Index 3 gives 6 players; 6 is past the end and gives nothing, as does the -1 that CreateRoom
    // passes without a drop-down.
    if (index < 0 || index >= std::ssize(kRoomSizes)) return std::nullopt;
    return kRoomSizes[index];
}

const OnlineMap* OnlineMapNamed(std::string_view scene) {
    const auto found = std::ranges::find(kOnlineMaps, scene, &OnlineMap::scene);
    return found == kOnlineMaps.end() ? nullptr : &*found;
}

std::optional<std::string> NameFromIndex(int buildIndex) {
    const SceneInfo* scene = The<Library>().SceneAt(buildIndex);
    if (!scene) return std::nullopt;
    std::string_view name = scene->name;
    name.remove_prefix(name.find_last_of('/') + 1);  // npos + 1 keeps it whole
    // "Maps/City_Online.ext" ends as "City_Online"; with no dot the search gives npos and substr
    // keeps the whole name.
    return std::string(name.substr(0, name.find_last_of('.')));
}
