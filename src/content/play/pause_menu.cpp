#include "content/garage/garage.h"
#include "content/play/play.h"
#include "content/screens/fields.h"
#include "content/screens/loading_screen.h"
#include "content/shell/reward_screens.h"
#include "content/shell/settings_screen.h"
#include "garage/wallet/wallet.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/render/graphics.h"
#include "world/hud/screen_helpers.h"
#include "world/loading/scene_loading.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

View<> AddChoice(View<> page, std::string_view caption, std::vector<std::string> options, int chosen,
                 std::string operation, Ref<Solvar_Demo> demo, void (Solvar_Demo::*set)(int)) {
    const View<> row = AddRow(page);
    AddLabel(row, caption).Flex();
    AddDropdown(row, std::move(options)).Width(250).Sets(std::move(operation), demo, set)->SetValueQuietly(chosen);
    return row;
}

View<> AddGraphics(View<> body, Ref<Solvar_Demo> demo) {
    const View<> page = AddColumn(body).Named("Grafik_Panel").Hidden();
    std::vector<std::string> levels;
    for (int level = 0; level < Graphics::QualityLevelCount(); ++level)
        levels.emplace_back(Graphics::QualityLevelName(level));
    AddChoice(page, "Quality", levels, The<Graphics>().QualityLevel(), "SetQuality", demo, &Solvar_Demo::SetQuality);
    AddChoice(page, "Textures", {"Full", "Half", "Quarter"}, The<Graphics>().mipLimit, "SetTexture", demo,
              &Solvar_Demo::SetTexture);
    const View<Text> memory = AddLabel(page, "", kCaption, kMuted);
    memory.Owner().Add<MemoryDisplay>()->memoryText = memory;
    return page;
}

View<> AddGameplay(View<> body, Ref<Solvar_Demo> demo) {
    const View<> page = AddColumn(body).Named("Oynanış_Panel");
    const Solvar_Settings& settings = The<Solvar_Settings>();
    AddToggle(page, "Traffic", true).Sets("Trafic", demo, &Solvar_Demo::Trafic);
    demo->grafikteAraba = {AddChoice(page, "Handling", Solvar_Settings::BehaviorNames(), settings.BehaviorIndex(),
                                     "SetBehavior", demo, &Solvar_Demo::SetBehavior)};
    if (IsMobilePlatform()) {
        const Ref<Object> steering = AddChoice(page, "Steering", {"Arrows", "Tilt", "Wheel", "Joystick"},
                                               static_cast<int>(settings.mobileController), "SetMobileController", demo,
                                               &Solvar_Demo::SetMobileController);
        demo->grafiktekiHexel = {steering};
        demo->grafikteAraba.push_back(steering);
        demo->grafikteAraba.push_back(
            AddToggle(page, "Gradual throttle").Sets("GradualToggle", demo, &Solvar_Demo::GradualToggle));
        demo->grafikteAraba.push_back(AddToggle(page, "Gear lever").Sets("GearToggle", demo, &Solvar_Demo::GearToggle));
    }
    SetActive(demo->grafikteAraba, false);
    return page;
}

void AddSettings(View<> body, Ref<Solvar_Demo> demo) {
    const std::vector<Ref<Toggle>>& tabs = AddTabs(body, {{"Gameplay"}, {"Graphics"}})->Members();
    demo->oynanış_Toggle = tabs[0];
    demo->grafic_Toggle = tabs[1];
    demo->Oynanış_Panel = AddGameplay(body, demo);
    demo->Grafik_Panel = AddGraphics(body, demo);
    tabs[0]->onValueChanged.Subscribe(demo.Get(),
                                      [demo](bool on) { demo->SetOynanis(on ? demo->oynanış_Toggle : nullptr); });
    tabs[1]->onValueChanged.Subscribe(demo.Get(),
                                      [demo](bool on) { demo->SetGRafik(on ? demo->grafic_Toggle : nullptr); });
}

Ref<AddressSceneLoader> AddWayHome(Object& office) {
    const Ref<AddressSceneLoader> loader = office.Add<AddressSceneLoader>();
    const LoadingScreen screen = AddLoadingScreen();
    loader->loadingCanvas = screen.root;
    loader->loadingBar = screen.bar;
    return loader;
}

/// A new vehicle is to be had only from behind the wheel, or when there is none.
class RespawnGuard : public Component {
public:
    Ref<Object> driving;
    Ref<Solvar_Demo> demo;

private:
    void Update() override { Owner().Get<Button>()->interactable = driving->ActiveSelf() || !demo->nimbraNetwork; }
};

void AddWaysOut(const Play& play, const Dialog& menu) {
    const View<> first = AddRow(menu.body), second = AddRow(menu.body);
    const auto respawn = AddButton(first, "New car", "autorenew")
                             .Flex()
                             .Calls("Spawn", play.demo, &Solvar_Demo::Spawn)
                             .OnClick([root = Ref<Object>(menu.root)] { root->SetActive(false); });
    const Ref<RespawnGuard> guard = respawn.Owner().Add<RespawnGuard>();
    guard->driving = play.driving;
    guard->demo = play.demo;
    AddButton(first, "Restart", "replay").Flex().Calls("RestartScene", play.demo, &Solvar_Demo::RestartScene);
    AddButton(second, "Quit", "power_settings_new", Look::Danger)
        .Flex()
        .Calls("Quit", play.demo, &Solvar_Demo::Quit)
        .OnClick([wallet = play.wallet] { wallet->paraEkle(); });
    AddButton(second, "Garage", "home", Look::Primary)
        .Flex()
        .Calls("paraEkle", play.wallet, &T_Money::paraEkle)
        .OnClick([loader = AddWayHome(play.demo->Owner())] { loader->LoadScene(std::string(kGarageAddress)); });
}

}  // namespace

void AddPauseMenu(const Play& play, View<> row) {
    const Dialog menu = AddClosableDialog(play.hud, "Menu panel", "Menu");
    AddSettings(menu.body, play.demo);
    AddWaysOut(play, menu);
    AddIconButton(menu.body, "settings")
        .At(kTopRight, {-150, -14})
        .Named("Settings")
        .OnClick([root = Ref<Object>(menu.root), panel = Ref<Object>(AddSettingsPanel(play.hud))] {
            root->SetActive(false);
            panel->SetActive(true);
        });
    AddRewards(play.hud, AddIconButton(menu.body, "redeem").At(kTopRight, {-82, -14}), play.wallet);
    WithHotkey(AddAction(row, "menu"), Key::Escape).Named("Menu").OnClick([root = Ref<Object>(menu.root)] {
        root->SetActive(!root->ActiveSelf());
    });
}

}  // namespace content
