/*
 * Builds the main menu with its badge, links and top bar buttons, and the two dialogs that lead
 * into a level. The tiles call operations of the sahnege component, which also receives the
 * dialogs' roots and the ticket labels. MainMenu has to exist before the maps are added, since the
 * test track's tile calls it. Both components are given the same loading screen.
 */
#include "content/garage/garage.h"
#include "content/screens/buttons.h"
#include "content/screens/loading_screen.h"
#include "content/shell/reward_screens.h"
#include "content/shell/settings_screen.h"
#include "garage/hub/hub.h"
#include "garage/hub/level_menu.h"
#include "garage/wallet/wallet.h"
#include "platform/store/config.h"
#include "shell/main_menu.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

using namespace theme;

constexpr Vec2 kModeTile{250, 180};

// A link whose setting is empty in the "web" part of the configuration gets no button.
void AddLinks(const Garage& garage) {
    struct Link {
        const char *setting, *icon, *operation;
        void (Sosyalmedyalar::*open)();
    };
    constexpr Link kLinks[] = {{"short_video_page", "music_note", "Tiktog", &Sosyalmedyalar::Tiktog},
                               {"photo_page", "photo_camera", "İnstag", &Sosyalmedyalar::İnstag},
                               {"video_channel", "ondemand_video", "Youtub", &Sosyalmedyalar::Youtub},
                               {"skin_site", "texture", "SkinSite", &Sosyalmedyalar::SkinSite}};
    const View<> column = AddColumn(garage.mainMenu, kTouch).At(kTopRight, {-kMargin, -96});
    const Ref<Sosyalmedyalar> links = column.Owner().Add<Sosyalmedyalar>();
    for (const Link& link : kLinks)
        if (!Config()["web"][link.setting].String().empty())
            AddIconButton(column, link.icon).Calls(link.operation, links, link.open);
}

void AddTips(View<> parent) {
    const View<Mask> window = AddView<Mask>(parent, "Tips", {500, 30});
    const View<> strip = AddView<UiRect>(window, "Strip", {500, 30});
    // The strip moves inside the mask, so a tip can be seen only while it passes the window of 500
    // by 30.
    strip.Owner().Add<ScrollingText>()->scrollSpeed = 14;
    // The exchange hands out y before lowering it, so the tips sit at 100, 37 and -26. That leaves
    // 33 between neighbours, more than the window's height of 30, and two tips are never in view
    // together.
    for (float y = 100;
         const char* tip : {"Tap the hand brake in a turn to start a drift.", "Stop the car to get out and walk.",
                            "Vans, trucks and tractors can take deliveries."})
        AddLabel(strip, tip, kCaption, kMuted).Size(500, 30).At(kCenter, {0, std::exchange(y, y - 63)})->alignment =
            kCenter;
}

/// A mode's tile, with the count of its tickets in the corner.
void AddModeTile(View<> tiles, const Garage& garage, const char* text, const char* icon, const char* operation,
                 void (sahnege::*enter)(), Ref<Text>& tickets, const char* ticketsName) {
    const View<Button> tile = AddTile(tiles, text, icon, kModeTile).Flex().Calls(operation, garage.menu, enter);
    const Chip count = AddChip(tile, "", "confirmation_number");
    count.root.Dock(kTopRight, 8);
    // `tickets` refers to a field of the menu component, so this stores the label where that
    // component can fill it in. Until then the chip is blank.
    tickets = count.label.Named(ticketsName);
}

void AddModes(const Garage& garage) {
    const Dialog modes = AddClosableDialog(garage.canvas, "singleMulti_Panel", "Drive");
    garage.menu->singleMulti_Panel = modes.root;
    const View<> tiles = AddRow(modes.body, kModeTile.y);
    AddModeTile(tiles, garage, "Single player", "directions_car", "SingleGir", &sahnege::SingleGir,
                garage.menu->Single_card_Text, "Single_card_Text");
    AddModeTile(tiles, garage, "Online", "public", "odaKur_Button", &sahnege::odaKur_Button, garage.menu->card_Text,
                "card_Text");
    AddTips(modes.body);
}

void AddMaps(const Garage& garage, Ref<MainMenu> levels) {
    const Dialog maps = AddDialog(garage.canvas, "single_", "Where to?");
    garage.menu->single_ = maps.root;
    // The close button goes through the menu's BackFromMaps. AddClosableDialog would only hide the
    // root, without the menu hearing of it.
    AddIconButton(maps.body, "close").Dock(kTopRight, 14).Calls("BackFromMaps", garage.menu, &sahnege::BackFromMaps);
    const View<> tiles = AddRow(maps.body, kModeTile.y);
    // The number is passed unchanged to Single_Maplar, so Harbour calls it with 8 wherever its
    // tile stands in the row.
    for (const auto& [title, icon, scene] : {std::tuple{"City", "location_city", 5},
                                             {"Hill town", "holiday_village", 6},
                                             {"Mountain pass", "terrain", 7},
                                             {"Harbour", "directions_boat", 8}})
        AddTile(tiles, title, icon, kModeTile)
            .Flex()
            .Calls("Single_Maplar", garage.menu, &sahnege::Single_Maplar, scene);
    // The test track has no place among the maps that rooms share, so it goes by its name.
    AddTile(tiles, "Test track", "speed", kModeTile)
        .Flex()
        .Calls("LoadLevel", levels, &MainMenu::LoadLevel, std::string("ProvingGround"));
}

}  // namespace

void AddMenuScreen(const Garage& garage) {
    const View<> badge = AddBox(garage.mainMenu, kPanel.WithAlpha(1), kPanelRadius).Size(300, 60).Dock(kTopLeft);
    AddLabel(badge, "BRELON", {44, FontWeight::Black, true}, kAccent).Cover()->alignment = kCenter;
    // The capture is evaluated while the menu is built, so the settings panel is made once, here,
    // and a click only shows it.
    AddIconButton(garage.topBar, "settings")
        .Named("Settings")
        .OnClick(
            [panel = Ref<Object>(AddSettingsPanel(garage.canvas).Dock(kTopLeft, kGap))] { panel->SetActive(true); });
    AddRewards(garage.canvas, AddIconButton(garage.topBar, "redeem"), garage.wallet);
    garage.hub->Owner().Add<Settings>();
    garage.hub->Owner().Add<PermissionHandler>();
    const Ref<MainMenu> levels = garage.hub->Owner().Add<MainMenu>();
    // The wallet's ParayiKaydet is attached ahead of Exit, so that it is not left until after the
    // game has been told to quit.
    AddIconButton(garage.topBar, "power_settings_new")
        .OnClick([wallet = garage.wallet] { wallet->ParayiKaydet(); })
        .Calls("Exit", levels, &MainMenu::Exit);
    AddLinks(garage);
    AddModes(garage);
    AddMaps(garage, levels);
    const LoadingScreen loading = AddLoadingScreen();
    // The maps start through the menu component and the test track through MainMenu, so both need
    // the screen. Only the menu component gets the bar.
    levels->Loading = garage.menu->loadingCanvas = loading.root;
    garage.menu->loadingBar = loading.bar;
}

}  // namespace content
