/*
 * Builds a hidden panel of things to do in the cabin and the action button, also on Tab, that
 * toggles it. The panel hangs below the screen while its button sits in a row, so a small
 * component on the row closes the panel when the row goes. Doors, emojis and video each get their
 * own group of buttons, which act on components of the play controller's object. Those components
 * are looked up while the panel is built, so the ones not created here have to exist by then.
 */
#include "content/figures/emojis.h"
#include "content/play/play.h"
#include "content/screens/fields.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_scene_manager.h"
#include "world/driver/road_reset.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/media_player.h"
#include "world/play/play_controller.h"

namespace content {
namespace {

using namespace theme;

constexpr float kWidth = 640;

/// Closes a panel when the row of actions that opens it goes.
class ClosedWithRow : public Component {
public:
    Ref<Object> panel;

private:
    // The panel is no child of the row and would stay open after the row is hidden. The reference
    // is tested because the panel may already be gone when a scene is torn down.
    void OnDisable() override {
        if (panel) panel->SetActive(false);
    }
};

View<> AddGrid(View<> panel, int columns, float height) {
    const View<GridLayout> grid = AddView<GridLayout>(panel, "Grid", {});
    grid->columns = columns;
    grid->cellSize = {1, height};
    grid->spacing = 6;
    grid->stretch = grid->fitHeight = true;
    return grid;
}

void AddDoors(View<> panel, const Play& play) {
    using Lid = PlayController::Lid;
    // The index of a text is cast to a Lid and also picks the button's name, so the order here
    // must match both.
    constexpr const char* kTexts[] = {"Front left", "Front right", "Rear left", "Rear right", "Hood", "Trunk"};
    const View<> grid = AddGrid(panel, 3, kTouch);
    for (int lid = 0; lid < std::ssize(kTexts); ++lid)
        AddButton(grid, kTexts[lid]).Named(play.names.lids[lid]).OnClick([demo = play.demo, lid] {
            demo->ToggleLid(static_cast<Lid>(lid));
            PlayClipAtPoint(Clip("door_open"), demo->sceneManager->activePlayerVehicle->Owner().Position());
        });
}

void AddEmojiButtons(View<> panel, const Play& play) {
    const Ref<KODLAR::ObjectLauncher> launcher = play.demo->Owner().Get<KODLAR::ObjectLauncher>();
    // Both methods take the emoji's number, so the choice between offline and online play is made
    // once, for the whole grid.
    const auto show = play.offline ? &KODLAR::ObjectLauncher::EmojiSingle : &KODLAR::ObjectLauncher::verla;
    const View<> grid = AddGrid(panel, EmojiCount(), kTouch);
    for (int id = 0; id < EmojiCount(); ++id) {
        const View<Button> button = AddView<Button>(grid, "", {}).Calls(play.names.emoji, launcher, show, id);
        AddView<Image>(button, "Face", Vec2{48})->sprite = Sprite::Of(EmojiPicture(id));
    }
}

void AddVideo(View<> panel, Object& office) {
    const Ref<MusicManager> player = office.GetOrAdd<MusicManager>();
    const Ref<MusicSelector> selector = office.GetOrAdd<MusicSelector>();
    player->sceneManager = Solvar_SceneManager::Instance();
    selector->musicManager = player;
    const View<> row = AddRow(panel);
    // One tap does two things: the selector opens its choice and the driver's hand goes to the
    // radio. The Animasyonlar component is captured now, and AddDrivingSets is what puts one on
    // this object, so it has to run first.
    AddIconButton(row, "video_library")
        .Calls("OnButtonPress", selector, &MusicSelector::OnButtonPress)
        .OnClick([hands = office.Get<Animasyonlar>()] { hands->radyo(); });
    AddIconButton(row, "play_arrow").Calls("TogglePlayPause", player, &MusicManager::TogglePlayPause);
    AddSlider(row, 0, 1, 1).Flex().Sets("SetVolume", player, &MusicManager::SetVolume);
}

}  // namespace

void AddCabinPanel(const Play& play, View<> row, View<> screen) {
    // Wide and low at the top, over the sky: the steering, the pedals and the car's doors stay in sight.
    const Ref<Object> panel = AddPanel(screen, "Cabin panel", kWidth).At(kTopCenter, {0, -100}).Hidden();
    row.Owner().Add<ClosedWithRow>()->panel = panel;
    const View<> view = panel->Get<UiRect>();
    AddDoors(view, play);
    AddEmojiButtons(view, play);
    AddVideo(view, play.demo->Owner());
    WithHotkey(AddAction(row, "widgets"), Key::Tab).Named("Cabin").OnClick([panel] {
        panel->SetActive(!panel->ActiveSelf());
    });
}

}  // namespace content
