/*
 * Puts a play scene together around its controller. AddOffice creates the sky, canvases and
 * displays and gathers them in a Play, which the other functions read while adding their pieces.
 * The order counts: the wallet is null until AddTopBar fills it in, and a single-player scene
 * needs its spawn point before AddLoaders passes it on. The map itself arrives later through the
 * loader, and the traffic follows when MapLoaded is raised.
 */
#include "content/play/play.h"

#include "content/controls/touch_art.h"
#include "content/maps/maps.h"
#include "content/screens/loading_screen.h"
#include "content/screens/wallet_chip.h"
#include "content/shell/reward_screens.h"
#include "garage/wallet/drift_coins.h"
#include "garage/wallet/wallet.h"
#include "platform/kits/route_navigator.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/environment.h"
#include "world/driver/road_reset.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/driving_hud.h"
#include "world/loading/map_loading.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

class FadingHints : public Component {
    void OnEnable() override { shownAt = Time().now; }
    void Update() override {
        // The hints stay opaque for 13 seconds and fade during the fourteenth: at 13.5 the opacity
        // is 0.5, from 14 on it is 0. OnEnable starts the count again.
        Owner().Get<CanvasGroup>()->opacity = Clamp01(static_cast<float>(shownAt + 14 - Time().now));
    }

    double shownAt = 0;
};

void AddLoaders(const Play& play, std::string_view world) {
    Object& office = play.demo->Owner();
    const Ref<VehicleLoader> vehicle = office.Add<VehicleLoader>();
    vehicle->mainCam = play.display;
    // Needs a single-player scene whose spawnPos is already set, since it is read here, not when
    // the map has loaded.
    vehicle->spawnPos = play.offline->spawnPos;

    const LoadingScreen cover = AddLoadingScreen();
    cover.bar->fillAmount = 1;
    cover.root.Owner().SetActive(true);
    const Ref<AddressManager> loader = office.Add<AddressManager>();
    loader->mapAddress = play.map.address;
    loader->spawnOlacakKonum = &office;
    loader->deleteObje = {cover.root};
    loader->aracYukleyici = vehicle;

    const Ref<Object> traffic = play.offline->Traffic = Object::Create("Traffic switch");
    // The name is copied because `world` is a mere view and the handler runs later. Traffic goes
    // under one object, so that it can be switched as a whole.
    loader->MapLoaded.Subscribe(traffic.Get(),
                                [traffic, name = std::string(world)] { AddTraffic(name)->SetParent(traffic); });
}

void AddRoadReset(const Play& play) {
    const auto launcher = play.demo->Owner().Add<KODLAR::ObjectLauncher>();
    launcher->sceneManager = play.demo->sceneManager;
    Object& points = *Object::Create("Road points");
    for (const Pose& pose : play.map.resets)
        launcher->spawnPos.push_back(points.AddChild("Road point", pose.position + kUp * 0.3f, pose.rotation));
    launcher->launchButton = WithHotkey(AddAction(play.driving, "add_road"), Key::Backspace)
                                 .Calls("launchButton", launcher, &KODLAR::ObjectLauncher::OnPositionButtonClick);
}

}  // namespace

View<> AddActionRow(View<> parent, std::string_view name) {
    // Down by the margin, the height of a touch button and a gap of 8, which leaves room for the
    // bar in the corner.
    const View<StackLayout> row =
        AddRow(parent).Width(600).At(kTopRight, {-kMargin, -kMargin - kTouch - 8}).Named(std::string(name));
    row->alignment = kMiddleRight;
    row->spacing = 8;
    return row;
}

View<Button> AddAction(View<> row, std::string_view icon) {
    const View<Button> button = AddView<Button>(row, icon, {});
    DressTouchButton(button, icon);
    return button;
}

void AddKeyHints(View<> parent, std::string_view text) {
    if (IsMobilePlatform()) return;
    const View<> panel = AddPanel(parent, "Keys", 390).Dock(kBottomLeft);
    AddParagraph(panel, text)->font = kCaption;
    // The panel must not catch clicks meant for what lies under it. The group also has to be there
    // for FadingHints, which sets its opacity in each update.
    panel.Owner().Add<CanvasGroup>()->admitsPointer = false;
    panel.Owner().Add<FadingHints>();
}

View<> AddTopBar(Play& play) {
    const View<StackLayout> bar = AddRow(play.hud).Width(280).Dock(kTopRight);
    bar->alignment = kMiddleRight;
    play.wallet = AddWallet(bar);
    const Chip coins = AddChip(play.hud, "0 TL", "toll");
    coins.root.At(kTopLeft, {kMargin + 24, -190});
    play.wallet->coin = play.wallet->Owner().Add<coin>();
    play.wallet->coin->currentPoints = coins.label.Named("currentPoints");
    return bar;
}

Play AddOffice(const MapInfo& map, const ActionNames& names, Ref<PlayController> demo, Ref<Solvar_Demo> offline) {
    AddEnvironment(*Object::Create("Sky"), map.environment)->fogStart = map.haze;
    Object& office = demo->Owner();
    const View<> hud = AddCanvas("HUD", 1);
    // The values follow the order of Play's fields and are evaluated in that order; the null is
    // the wallet. `map` and `names` are kept as references, so both must outlive the Play.
    const Play play{map,
                    names,
                    demo,
                    offline,
                    office.Add<ArabaMotor>(),
                    office.Add<BikeCamera>(),
                    AddCanvas("Controls", -1),
                    hud,
                    AddActionRow(hud, "Driving"),
                    nullptr,
                    office.Add<RouteNavigator>()};
    play.demo->sceneManager = play.controlSets->sceneManager = play.display->sceneManager =
        Solvar_SceneManager::Instance();
    play.navigator->roads = map.roads;
    return play;
}

void AddDrivingPieces(const Play& play, std::string_view world) {
    AddOpening(play, world);
    AddDrivingSets(play);
    AddRoadReset(play);
    AddDrone(play);
    AddCabinPanel(play, play.driving, play.hud);
    AddWalking(play);
    AddStartPointer(play);
}

void AddScreens(const Play& play, View<> topBar) {
    AddGiftBoxes(play);
    AddMapViews(play);
    AddPauseMenu(play, topBar);
}

void BuildPlayScene(std::string_view world) {
    // Static, so that references to the names stay valid after this function returns.
    static constexpr ActionNames kNames{
        {"SolToggle", "SagToggle", "arka_SolToggle", "arka_SagToggle", "On_KaputToggle", "KaputToggle"},
        "otur_Button",
        "kalk_Button",
        "DroneAktif_Et",
        "DroneKapat",
        "EmojiSingle"};
    const MapInfo& map = MapNamed(world);
    const Ref<Solvar_Demo> demo = Object::Create("Play scene")->Add<Solvar_Demo>();
    Play play = AddOffice(map, kNames, demo, demo);
    Solvar_SceneManager::Instance()->registerLastSpawnedVehicleAsPlayerVehicle = true;
    demo->spawnPos = Object::Create("Spawn point", map.spawns.front());
    // Subscribed before the loaders are added, so that the display cannot miss the vehicle.
    demo->VehicleFound.Subscribe(play.display.Get(), &BikeCamera::Booller);
    // Must come before AddScreens: the menu and the maps copy the wallet reference while they are
    // built, and would keep a null one.
    const View<> topBar = AddTopBar(play);
    AddLoaders(play, world);
    AddDrivingPieces(play, world);
    AddJobs(play);
    AddScreens(play, topBar);
}

}  // namespace content
