/*
 * Builds the menu of a play scene: two tabs of options, the ways out, and the buttons for the
 * settings panel and the rewards. Whether `play.offline` is set decides what differs: a
 * single-player scene has more options, tabs that go through the controller and a Garage button
 * beside Quit, while online quitting itself leads to the garage. The single-player ways home share
 * one loader on the controller's object, whoever asks for it first, and the map's Garage button
 * uses it too.
 */
#include "content/garage/garage.h"
#include "content/play/play.h"
#include "content/screens/fields.h"
#include "content/screens/loading_screen.h"
#include "content/shell/reward_screens.h"
#include "content/shell/settings_screen.h"
#include "garage/wallet/wallet.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_settings.h"
#include "platform/render/graphics.h"
#include "world/hud/screen_helpers.h"
#include "world/loading/scene_loading.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

// `chosen` is an index into `options`, and the setter gets the index that the player picks, so the
// options must stand in the order of the values the setter expects. The dropdown's parent is the
// row, which callers use to hide the caption along with it.
template <class Target>
View<Dropdown> AddChoice(View<> page, std::string_view caption, std::vector<std::string> options, int chosen,
                         std::string operation, Ref<Target> demo, void (Target::*set)(int)) {
    const View<> row = AddRow(page);
    AddLabel(row, caption).Flex();
    const View<Dropdown> choice = AddDropdown(row, std::move(options)).Width(250).Sets(std::move(operation), demo, set);
    // The setter is already connected, so the present value is put in quietly; otherwise building
    // the menu would apply the setting again.
    choice->SetValueQuietly(chosen);
    return choice;
}

View<> AddGraphics(View<> body, const Play& play) {
    const View<> page = AddColumn(body).Named("Grafik_Panel").Hidden();
    std::vector<std::string> levels;
    for (int level = 0; level < Graphics::QualityLevelCount(); ++level)
        levels.emplace_back(Graphics::QualityLevelName(level));
    AddChoice(page, "Quality", levels, The<Graphics>().QualityLevel(), "SetQuality", play.demo,
              &PlayController::SetQuality);
    // The index is the mip limit itself: 0 keeps full textures, 1 leaves out the largest level and
    // so halves each side, 2 quarters it. The setter belongs to the single-player controller,
    // hence the condition.
    if (play.offline)
        AddChoice(page, "Textures", {"Full", "Half", "Quarter"}, The<Graphics>().mipLimit, "SetTexture", play.offline,
                  &Solvar_Demo::SetTexture);
    const View<Text> memory = AddLabel(page, "", kCaption, kMuted);
    memory.Owner().Add<MemoryDisplay>()->memoryText = memory;
    return page;
}

/// The handling; online it is chosen first and then applied.
Ref<Object> AddHandling(View<> page, Ref<PlayController> demo) {
    const View<Dropdown> choice =
        AddChoice(page, "Handling", Solvar_Settings::BehaviorNames(), The<Solvar_Settings>().BehaviorIndex(),
                  "SetBehavior", demo, &PlayController::SetBehavior);
    // Connected after AddChoice has connected SetBehavior, which takes the index; this listener
    // has no use for it and just applies the choice.
    choice->onValueChanged.Subscribe(demo.Get(), [demo](int) { demo->InitBehavior(); });
    return choice.Owner().Parent();
}

View<> AddGameplay(View<> body, const Play& play) {
    const Ref<PlayController> demo = play.demo;
    const View<> page = AddColumn(body).Named("Oynanış_Panel");
    if (play.offline) AddToggle(page, "Traffic", true).Sets("Trafic", play.offline, &Solvar_Demo::Trafic);
    demo->grafikteAraba = {AddHandling(page, demo)};
    if (IsMobilePlatform()) {
        // The current controller is cast to an index, so these names must keep the order of its
        // enum: a name put in between would shift both the value shown and the value set.
        const Ref<Object> steering = AddChoice(page, "Steering", {"Arrows", "Tilt", "Wheel", "Joystick"},
                                               static_cast<int>(The<Solvar_Settings>().mobileController),
                                               "SetMobileController", demo, &PlayController::SetMobileController)
                                         .Owner()
                                         .Parent();
        // The steering row goes into both lists, so switching either one reaches it.
        demo->grafiktekiHexel = {steering};
        demo->grafikteAraba.push_back(steering);
        demo->grafikteAraba.push_back(
            AddToggle(page, "Gradual throttle").Sets("GradualToggle", demo, &PlayController::GradualToggle));
        demo->grafikteAraba.push_back(
            AddToggle(page, "Gear lever").Sets("GearToggle", demo, &PlayController::GearToggle));
    }
    // The rows in the list start hidden. The traffic toggle is not in it and shows from the start,
    // so a new row has to be added to the list before this line if it is to be hidden with the
    // others.
    SetActive(demo->grafikteAraba, false);
    return page;
}

/// The single-player controller switches its tabs itself; online, they just show their page.
void AddTabPages(View<> body, const Play& play) {
    // The order of the names fixes the indices used below: 0 is gameplay, whose page starts
    // visible, and 1 is graphics, whose page starts hidden.
    const std::vector<Ref<Toggle>>& tabs = AddTabs(body, {{"Gameplay"}, {"Graphics"}})->Members();
    const Ref<Object> gameplay = AddGameplay(body, play), graphics = AddGraphics(body, play);
    if (const Ref<Solvar_Demo> demo = play.offline) {
        demo->oynanış_Toggle = tabs[0];
        demo->grafic_Toggle = tabs[1];
        demo->Oynanış_Panel = gameplay;
        demo->Grafik_Panel = graphics;
        // The handler runs for switching off as well as on: going from Gameplay to Graphics passes
        // null here and the graphics toggle to SetGRafik.
        tabs[0]->onValueChanged.Subscribe(demo.Get(),
                                          [demo](bool on) { demo->SetOynanis(on ? demo->oynanış_Toggle : nullptr); });
        tabs[1]->onValueChanged.Subscribe(demo.Get(),
                                          [demo](bool on) { demo->SetGRafik(on ? demo->grafic_Toggle : nullptr); });
        return;
    }
    for (const auto& [tab, page] : {std::pair{tabs[0], gameplay}, {tabs[1], graphics}})
        tab->onValueChanged.Subscribe(page.Get(), [page](bool on) { page->SetActive(on); });
}

/// A new vehicle is to be had only from behind the wheel, or when there is none.
class RespawnGuard : public Component {
public:
    Ref<Object> driving;
    Ref<PlayController> demo;

private:
    // Checked each frame, as the player gets in and out while the scene runs. The one case that
    // disables the button is a player on foot who still has a vehicle: the row is off and
    // nimbraNetwork is set.
    void Update() override { Owner().Get<Button>()->interactable = driving->ActiveSelf() || !demo->nimbraNetwork; }
};

void AddWaysOut(const Play& play, const Dialog& menu) {
    const View<> first = AddRow(menu.body), second = AddRow(menu.body);
    const auto respawn = AddButton(first, "New car", "autorenew")
                             .Flex()
                             .Calls("Spawn", play.demo, &PlayController::Spawn)
                             .OnClick([root = Ref<Object>(menu.root)] { root->SetActive(false); });
    const Ref<RespawnGuard> guard = respawn.Owner().Add<RespawnGuard>();
    guard->driving = play.driving;
    guard->demo = play.demo;
    AddButton(first, "Restart", "replay").Flex().Calls("RestartScene", play.demo, &PlayController::RestartScene);
    // Online, quitting is the way to the garage.
    AddButton(second, play.offline ? "Quit" : "Garage", play.offline ? "power_settings_new" : "home",
              play.offline ? Look::Danger : Look::Primary)
        .Flex()
        .Calls("Quit", play.demo, &PlayController::Quit)
        .OnClick([wallet = play.wallet] { wallet->paraEkle(); });
    // Online the second row ends here, with the one button that is both Quit and Garage.
    if (!play.offline) return;
    AddButton(second, "Garage", "home", Look::Primary)
        .Flex()
        .Calls("paraEkle", play.wallet, &T_Money::paraEkle)
        .OnClick([loader = AddWayHome(play.demo->Owner())] { loader->LoadScene(std::string(kGarageAddress)); });
}

}  // namespace

// Safe to ask for repeatedly: a later call finds the loader on `office` and gives it back, so no
// second loading screen is made.
Ref<AddressSceneLoader> AddWayHome(Object& office) {
    if (const Ref<AddressSceneLoader> loader = office.Get<AddressSceneLoader>()) return loader;
    const Ref<AddressSceneLoader> loader = office.Add<AddressSceneLoader>();
    const LoadingScreen screen = AddLoadingScreen();
    loader->loadingCanvas = screen.root;
    loader->loadingBar = screen.bar;
    return loader;
}

// The function returned outlives the caller's Play, so it captures the references it needs and not
// `play`. Alone, the loader and its screen are made now, not when the function is run.
std::function<void()> WayHome(const Play& play) {
    const Ref<T_Money> wallet = play.wallet;
    if (!play.offline)
        return [wallet, demo = play.demo] {
            wallet->paraEkle();
            demo->Quit();
        };
    return [wallet, loader = AddWayHome(play.demo->Owner())] {
        wallet->paraEkle();
        loader->LoadScene(std::string(kGarageAddress));
    };
}

void AddPauseMenu(const Play& play, View<> row) {
    const Dialog menu = AddClosableDialog(play.hud, "Menu panel", "Menu");
    AddTabPages(menu.body, play);
    AddWaysOut(play, menu);
    AddIconButton(menu.body, "settings")
        .At(kTopRight, {-150, -14})
        .Named("Settings")
        .OnClick([root = Ref<Object>(menu.root), panel = Ref<Object>(AddSettingsPanel(play.hud))] {
            // The menu gives way to the settings panel, which was made once, when the button was
            // built.
            root->SetActive(false);
            panel->SetActive(true);
        });
    AddRewards(play.hud, AddIconButton(menu.body, "redeem").At(kTopRight, {-82, -14}), play.wallet);
    WithHotkey(AddAction(row, "menu"), Key::Escape).Named("Menu").OnClick([root = Ref<Object>(menu.root)] {
        root->SetActive(!root->ActiveSelf());
    });
}

}  // namespace content
