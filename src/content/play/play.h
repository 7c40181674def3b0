#pragma once

#include "content/screens/hotkey.h"
#include "content/screens/panels.h"

namespace platform {
class RouteNavigator;
}
class AddressSceneLoader;
class ArabaMotor;
class BikeCamera;
class PlayController;
class Solvar_Demo;
class T_Money;

namespace content {

struct MapInfo;

/// The names of the operations behind the buttons that a single-player and an online scene both have.
struct ActionNames {
    std::array<const char*, 6> lids;  ///< in the order of `PlayController::Lid`
    const char *sit, *stand;
    const char *droneOn, *droneOff;
    const char* emoji;
};

/// What the pieces of a play scene are built around.
struct Play {
    const MapInfo& map;
    const ActionNames& names;
    Ref<PlayController> demo;
    Ref<Solvar_Demo> offline;     ///< in a single-player scene only
    Ref<ArabaMotor> controlSets;  ///< hides and shows the controls of whatever is driven
    Ref<BikeCamera> display;
    View<> controls;  ///< a canvas under the next
    View<> hud;
    View<> driving;  ///< a row of buttons at the top right, shown at the wheel
    Ref<T_Money> wallet;
    Ref<RouteNavigator> navigator;
};

/// The single-player scene of a world of data/maps.
void BuildPlayScene(std::string_view world);
/// The online scene of a world: the same world and much the same screens, with a vehicle for each player.
void BuildOnlinePlayScene(std::string_view world);

/// The sky, and the canvases and displays around a scene's controller. The single-player controller is `offline`.
Play AddOffice(const MapInfo& map, const ActionNames& names, Ref<PlayController> demo, Ref<Solvar_Demo> offline);
/// Loads the garage under a loading screen, from `office`; a scene has one such loader.
Ref<AddressSceneLoader> AddWayHome(Object& office);
/// Banks the drift coins and goes back to the garage: online by leaving the room, alone under the loading screen.
std::function<void()> WayHome(const Play& play);
/// The wallet and the coins; gives the bar at the top right.
View<> AddTopBar(Play& play);
/// What both kinds of scene have for driving and walking, from the opening view to the cabin panel.
void AddDrivingPieces(const Play& play, std::string_view world);
/// The gift boxes, the maps and the menu.
void AddScreens(const Play& play, View<> topBar);

/// The view of the spawn point, under the world's name, until the vehicle has a camera of its own.
void AddOpening(const Play& play, std::string_view world);
/// Each kind's camera, controls and instruments.
void AddDrivingSets(const Play& play);
/// Getting out and in, with the cameras and controls on foot.
void AddWalking(const Play& play);
void AddDrone(const Play& play);
/// The small and the large map.
void AddMapViews(const Play& play);
/// The panel of doors, emojis and the video on `screen`, opened from `row` and closed with it.
void AddCabinPanel(const Play& play, View<> row, View<> screen);
/// The menu, with the settings and the ways out.
void AddPauseMenu(const Play& play, View<> row);
void AddJobs(const Play& play);
/// A sign over the race start that turns to the player's vehicle, and what keeps the world's props on the player.
void AddStartPointer(const Play& play);

/// A row of round buttons below the top right corner.
View<> AddActionRow(View<> parent, std::string_view name);
View<Button> AddAction(View<> row, std::string_view icon);
/// Tells a player at a keyboard the keys, for a while each time that `parent` is shown.
void AddKeyHints(View<> parent, std::string_view text);

}  // namespace content
