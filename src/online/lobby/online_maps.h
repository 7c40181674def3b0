#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// An online map: the name that a room publishes as its "scene", its build index, and how the lists show it.
struct OnlineMap {
    std::string_view scene;
    int buildIndex;
    std::string_view title;  ///< an English source
    std::string_view icon;
};

inline constexpr std::array kOnlineMaps{OnlineMap{"City_Online", 1, "City", "location_city"},
                                        OnlineMap{"Brasil_Online", 2, "Hill town", "holiday_village"},
                                        OnlineMap{"Dag_Yolu_Online", 3, "Mountain pass", "terrain"},
                                        OnlineMap{"Sehir_2_Online", 4, "Harbour", "directions_boat"}};

/// The room sizes that the size drop-down offers, by its index.
inline constexpr std::array kRoomSizes{2, 3, 4, 6, 8, 10};

/// The room size for a drop-down index; empty outside the table, which leaves the server's default.
std::optional<int> RoomSizeAt(int index);
/// The online map of that scene name; null for any other name.
const OnlineMap* OnlineMapNamed(std::string_view scene);
/// The file name of a build scene, without folder or extension; empty when there is no such scene.
std::optional<std::string> NameFromIndex(int buildIndex);
