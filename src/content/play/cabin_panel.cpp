#include "content/figures/emojis.h"
#include "content/play/play.h"
#include "content/screens/fields.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_scene_manager.h"
#include "world/driver/road_reset.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/media_player.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr float kWidth = 340;

View<> AddGrid(View<> panel, int columns, float height) {
    const View<GridLayout> grid = AddView<GridLayout>(panel, "Grid", {});
    grid->columns = columns;
    grid->cellSize = {1, height};
    grid->spacing = 6;
    grid->stretch = grid->fitHeight = true;
    return grid;
}

void AddDoors(View<> panel, Ref<Solvar_Demo> demo) {
    struct Door {
        const char *text, *operation;
        void (Solvar_Demo::*toggle)();
    };
    constexpr Door kDoors[] = {{"Front left", "SolToggle", &Solvar_Demo::SolToggle},
                               {"Front right", "SagToggle", &Solvar_Demo::SagToggle},
                               {"Rear left", "arka_SolToggle", &Solvar_Demo::arka_SolToggle},
                               {"Rear right", "arka_SagToggle", &Solvar_Demo::arka_SagToggle},
                               {"Hood", "On_KaputToggle", &Solvar_Demo::On_KaputToggle},
                               {"Trunk", "KaputToggle", &Solvar_Demo::KaputToggle}};
    const View<> grid = AddGrid(panel, 2, 48);
    for (const Door& door : kDoors)
        AddButton(grid, door.text).Calls(door.operation, demo, door.toggle).OnClick([demo] {
            PlayClipAtPoint(Clip("door_open"), demo->sceneManager->activePlayerVehicle->Owner().Position());
        });
}

void AddEmojiButtons(View<> panel, Ref<KODLAR::ObjectLauncher> launcher) {
    const View<> grid = AddGrid(panel, 4, 52);
    for (int id = 0; id < EmojiCount(); ++id) {
        const View<Button> button =
            AddView<Button>(grid, "", {}).Calls("EmojiSingle", launcher, &KODLAR::ObjectLauncher::EmojiSingle, id);
        AddView<Image>(button, "Face", Vec2{48})->sprite = Sprite::Of(EmojiPicture(id));
    }
}

void AddVideo(View<> panel, Object& office) {
    const Ref<MusicManager> player = office.GetOrAdd<MusicManager>();
    const Ref<MusicSelector> selector = office.GetOrAdd<MusicSelector>();
    player->sceneManager = Solvar_SceneManager::Instance();
    selector->musicManager = player;
    const View<> row = AddRow(panel);
    AddIconButton(row, "video_library")
        .Calls("OnButtonPress", selector, &MusicSelector::OnButtonPress)
        .OnClick([hands = office.Get<Animasyonlar>()] { hands->radyo(); });
    AddIconButton(row, "play_arrow").Calls("TogglePlayPause", player, &MusicManager::TogglePlayPause);
    AddSlider(row, 0, 1, 1).Flex().Sets("SetVolume", player, &MusicManager::SetVolume);
}

}  // namespace

void AddCabinPanel(const Play& play, View<> row) {
    const Ref<Object> panel = AddPanel(row, "Cabin panel", kWidth).At(kTopRight, {0, -2 * (kTouch + 8)}).Hidden();
    const View<> view = panel->Get<UiRect>();
    AddDoors(view, play.demo);
    AddEmojiButtons(view, play.demo->Owner().Get<KODLAR::ObjectLauncher>());
    AddVideo(view, play.demo->Owner());
    WithHotkey(AddAction(row, "widgets"), Key::Tab).Named("Cabin").OnClick([panel] {
        panel->SetActive(!panel->ActiveSelf());
    });
}

}  // namespace content
