#include "content/maps/maps.h"
#include "content/online/race_panels.h"
#include "content/online/room_panels.h"
#include "content/play/play.h"
#include "content/screens/buttons.h"
#include "platform/scene/loading.h"
#include "platform/ui/text.h"
#include "world/play/online_play.h"

namespace content {
namespace {

using namespace theme;

constexpr ActionNames kOnlineNames{{"OnSol", "OnSag", "ArkaSol", "ArkaSag", "Kaput", "Bagaj"},
                                   "OturButton",
                                   "KalkButton",
                                   "Drone_AktifEt",
                                   "Drone_Kapat",
                                   "verla"};

std::vector<Ref<Object>> AddSpawnPoints(const MapInfo& map) {
    const Ref<Object> points = Object::Create("Spawn points");
    std::vector<Ref<Object>> each;
    for (const Pose& pose : map.spawns) each.push_back(points->AddChild("Spawn point", pose.position, pose.rotation));
    return each;
}

/// Shows its child while this client is in a room.
class InRoomOnly : public Component {
    void Update() override { Owner().Children().front()->SetActive(The<Rooms>().InRoom()); }
};

/// The room's name and its number of players, at the top left.
void AddRoomLine(const Play& play, Solvar_NimbraDemo& demo) {
    const View<> holder = AddView<UiRect>(play.hud, "Room", {}).At(kTopLeft, {kMargin + 24, -250});
    holder.Owner().Add<InRoomOnly>();
    const Chip room = AddChip(holder, "", "public");
    room.root.At(kTopLeft, {});
    demo.oda_adi = room.label.Named("oda_adi");
    const Chip players = AddChip(room.root, "", "group");
    demo._oda_kişi_sayısı = players.label.Named("_oda_kişi_sayısı");
}

/// Offered once the scene's own connection has found a room: the car comes into it when the player is ready.
void AddRoomMenu(const Play& play, Ref<Solvar_NimbraDemo> demo) {
    const Dialog menu = AddDialog(play.hud, "Room menu", "In a room");
    AddParagraph(menu.body, "Other players in this room will see your car, its parts and its paint.");
    AddButton(menu.body, "Drive", "directions_car", Look::Primary)
        .Calls("Spawn", demo, &Solvar_NimbraDemo::Spawn)
        .OnClick([root = Ref<Object>(menu.root)] { root->SetActive(false); });
    demo->menu = menu.root;
}

}  // namespace

void BuildOnlinePlayScene(std::string_view world) {
    const MapInfo& map = MapNamed(world);
    const Ref<Solvar_NimbraDemo> demo = Object::Create("Online play scene")->Add<Solvar_NimbraDemo>();
    Play play = AddOffice(map, kOnlineNames, demo, nullptr);
    // The world is there at once: a player who arrives in a room is put into it at the controller's start.
    The<Library>().Instantiate(map.address);
    demo->mainCam = play.display;
    demo->spawnPoints = AddSpawnPoints(map);
    const View<> topBar = AddTopBar(play);
    AddRoomLine(play, *demo);
    AddDrivingPieces(play, world);
    // For a player who sees this car wrongly: its parts, paint and tuning go to the room again.
    AddAction(play.driving, "sync").Calls("OnlineYansit", demo, &Solvar_NimbraDemo::OnlineYansit);
    AddJobs(play);
    AddScreens(play, topBar);
    AddRoomPanels(play.hud, demo->sceneManager, AddWayHome(demo->Owner()));
    AddOnlineRace(play.hud, {.wallet = play.wallet,
                             .sceneManager = demo->sceneManager,
                             .finish = map.raceFinish,
                             .startPoints = map.spawns,
                             .zone = map.raceStart,
                             .zoneSize = {16, 4, 40},
                             .buttons = play.driving});
    AddRoomMenu(play, demo);  // last, so that it is in front of the room's own buttons
}

}  // namespace content
