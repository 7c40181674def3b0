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
        Owner().Get<CanvasGroup>()->opacity = Clamp01(static_cast<float>(shownAt + 14 - Time().now));
    }

    double shownAt = 0;
};

void AddLoaders(const Play& play, std::string_view world) {
    Object& office = play.demo->Owner();
    const Ref<VehicleLoader> vehicle = office.Add<VehicleLoader>();
    vehicle->mainCam = play.display;
    vehicle->spawnPos = play.demo->spawnPos;

    const LoadingScreen cover = AddLoadingScreen();
    cover.bar->fillAmount = 1;
    cover.root.Owner().SetActive(true);
    const Ref<AddressManager> loader = office.Add<AddressManager>();
    loader->mapAddress = play.map.address;
    loader->spawnOlacakKonum = &office;
    loader->deleteObje = {cover.root};
    loader->aracYukleyici = vehicle;

    const Ref<Object> traffic = play.demo->Traffic = Object::Create("Traffic switch");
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

Play AddOffice(const MapInfo& map) {
    Object& office = *Object::Create("Play scene");
    const View<> hud = AddCanvas("HUD", 1);
    const Play play{map,
                    office.Add<Solvar_Demo>(),
                    office.Add<ArabaMotor>(),
                    office.Add<BikeCamera>(),
                    AddCanvas("Controls", -1),
                    hud,
                    AddActionRow(hud, "Driving"),
                    nullptr,
                    office.Add<RouteNavigator>()};
    const Ref<Solvar_SceneManager> vehicles = Solvar_SceneManager::Instance();
    vehicles->registerLastSpawnedVehicleAsPlayerVehicle = true;
    play.demo->sceneManager = play.controlSets->sceneManager = play.display->sceneManager = vehicles;
    play.demo->spawnPos = Object::Create("Spawn point", map.spawns.front());
    play.demo->VehicleFound.Subscribe(play.display.Get(), &BikeCamera::Booller);
    play.navigator->roads = map.roads;
    return play;
}

}  // namespace

View<> AddActionRow(View<> parent, std::string_view name) {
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
    panel.Owner().Add<CanvasGroup>()->admitsPointer = false;
    panel.Owner().Add<FadingHints>();
}

void BuildPlayScene(std::string_view world) {
    const MapInfo& map = MapNamed(world);
    AddEnvironment(*Object::Create("Sky"), map.environment);
    Play play = AddOffice(map);
    const View<> topBar = AddTopBar(play);
    AddOpening(play, world);
    AddLoaders(play, world);
    AddDrivingSets(play);
    AddRoadReset(play);
    AddDrone(play);
    AddCabinPanel(play, play.driving);
    AddWalking(play);
    AddJobs(play);
    AddGiftBoxes(play);
    AddMapViews(play);
    AddPauseMenu(play, topBar);
}

}  // namespace content
