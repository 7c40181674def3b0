#include "content/garage/paint_pages.h"

#include "content/garage/color_boards.h"
#include "content/screens/fields.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/catalogue.h"
#include "content/vehicles/palette.h"
#include "garage/hub/hub.h"
#include "garage/showroom/showroom.h"
#include "paint/indexed_colors.h"
#include "paint/pickers/composite_picker.h"
#include "paint/pickers/simple_picker.h"
#include "paint/trim_paint.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/hsv_picker.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"

namespace content {
namespace {

using namespace theme;

constexpr CarView kBodyView{.bearing = -38, .pitch = 14, .distance = 1.3f};
constexpr CarView kRimView{.bearing = -48, .pitch = 4, .distance = 1.1f, .focus{-0.3f, 0.33f, 0.17f}};
constexpr CarView kTintView{.bearing = -142, .pitch = 15, .distance = 1.2f, .focus{0, 0.5f, -0.06f}};
constexpr CarView kGlowView{.bearing = -48, .pitch = 11, .distance = 1.35f, .focus{0, 0.4f, 0}};

class Opening : public Component {
public:
    std::function<void()> action;

private:
    void OnEnable() override { action(); }
};

class FadingNote : public CanvasGroup {
public:
    float secondsLeft = 0;

private:
    void OnDisable() override { opacity = secondsLeft = 0; }
    void Update() override { opacity = Clamp01(3 * (secondsLeft -= Time().delta)); }
};

/// On an unpainted body the knobs stand at the factory colour, so that a drag starts from what the player sees.
void Offer(Ref<SimplePicker> picker, Color color) {
    const bool unpainted = color == kWhite && picker.As<BodyPaintPicker>();
    picker->SetExactly(unpainted ? SelectedVehicle().body.paint : color);
    picker->resultColor = color;
}

template <class Picker>
Ref<SimplePicker> AddSimplePicker(View<> panel, const std::vector<Color>& swatches) {
    const View<> holder = AddColumn(panel);
    const Ref<SimplePicker> picker = holder.Owner().Add<Picker>();
    AddColorReadout(AddColorBoard(holder, swatches, [picker](Color color) { Offer(picker, color); }));
    WhenOpened(holder, [picker] { Offer(picker, picker->resultColor); });
    return picker;
}

Ref<Slider> AddFinishSlider(View<> panel, std::string_view text, std::string name) {
    return AddSliderRow(panel, text, 0, 1, 0.5f).slider.Named(std::move(name));
}

void AddSave(View<> page, View<> panel, Ref<Main> hub, std::string operation, void (Main::*save)()) {
    ConfirmSaving(AddButton(panel, "Save", "check", Look::Primary).Calls(std::move(operation), hub, save), page);
}

/// Hides a tab or a category while the car on show has nothing for that applier to paint.
template <class Applier>
void OfferOnlyFor(const Garage& garage, Ref<Object> button) {
    garage.showroom->CarShown.Subscribe(button.Get(), [button](Object& car) {
        const bool offered = !car.Get<Applier>()->colorMaterials.empty();
        if (const auto tabs = button->Parent()->Get<ToggleGroup>(); tabs && !offered)
            tabs->Members().front()->SetOn(true);
        button->SetActive(offered);
    });
}

void AddBodyPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Paint", "format_paint", kBodyView);
    const View<> panel = AddSidePanel(page, "Paint");
    garage.hub->bodyPaintPicker = AddSimplePicker<BodyPaintPicker>(panel, The<Palette>().body);
    garage.hub->metalic = AddFinishSlider(panel, "Metallic", "metalic");
    garage.hub->smoot = AddFinishSlider(panel, "Smoothness", "smoot");
    AddSave(page, panel, garage.hub, "SaveColor", &Main::SaveColor);
}

void AddRimPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Rims", "motion_photos_on", kRimView);
    const View<> panel = AddSidePanel(page, "Rims");
    garage.hub->jantPaintPicker = AddSimplePicker<JantPaintPicker>(panel, The<Palette>().rims);
    garage.hub->jantMetalic = AddFinishSlider(panel, "Metallic", "jantMetalic");
    garage.hub->jantSmoot = AddFinishSlider(panel, "Smoothness", "jantSmoot");
    AddSave(page, panel, garage.hub, "SaveJant", &Main::SaveJant);
}

void AddTintPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Tint", "opacity", kTintView);
    const View<> panel = AddSidePanel(page, "Window tint");
    const Ref<HsvPicker> picker = garage.hub->Campicker = panel.Owner().Add<HsvPicker>();
    const ColorBoard board =
        AddColorBoard(panel, The<Palette>().tint, [picker](Color color) { picker->SetCurrentColor(color); });
    picker->square = board.square;
    picker->hues = board.hues;
    picker->opacity = AddFinishSlider(panel, "Darkness", "Darkness");
    AddSave(page, panel, garage.hub, "SaveCam", &Main::SaveCam);
    OfferOnlyFor<cam_boya>(garage, garage.showroom->customizeMenu->Find("Tint"));
}

/// From between the front seats, at the dashboard.
void ShowCabin(const Garage& garage) {
    const Ref<Solvar_CarControllerV3> car = Solvar_SceneManager::Instance()->activePlayerVehicle;
    if (!car) return;
    ShowCarFrom(garage, {.bearing = 160, .pitch = 17});
    const Vec3 eye = car->Owner().InverseTransformPoint(car->cockpitView->Position());
    garage.hub->orbit->target->SetPosition(
        car->Owner().TransformPoint(eye * Vec3{0.65f, 1, 1} + Vec3{0, -0.24f, 0.7f}));
    garage.hub->orbit->distance = 0.9f;
}

View<> AddCabinTab(const Garage& garage, View<> page, View<> panel) {
    const View<> tab = AddColumn(panel);
    AddLabel(tab, "Dials and lamps", kCaption, kMuted).Height(54);
    garage.hub->isikRenk_PaintPicker = AddSimplePicker<IsikRenk>(tab, The<Palette>().cabin);
    AddSave(page, tab, garage.hub, "SaveColor", &Main::SaveColor);
    WhenOpened(tab, [garage] { ShowCabin(garage); });
    return tab;
}

View<> AddLedTab(const Garage& garage, View<> panel) {
    const View<> tab = AddColumn(panel);
    const Ref<Chromant> picker = tab.Owner().Add<Chromant>();
    const ColorBoard board =
        AddColorBoard(tab, The<Palette>().leds, [picker](Color color) { picker->SetColor(color); });
    picker->pickers = {{PickerType::Main, {board.square}}, {PickerType::H, {board.hues}}};
    picker->mode = MainPickingMode::SV;
    picker->startingColor = The<Palette>().leds.front();
    picker->hexInput = AddTextField(tab, "#RRGGBB", 12).Named("hexInput");
    picker->hexInput->onEndEdit.Subscribe(picker.Get(), [picker](const std::string&) { picker->UpdateHex(); });
    AddLabel(tab, "On all your cars, saved as you pick.", kCaption, kMuted);
    WhenOpened(tab, [garage] { ShowCarFrom(garage, kGlowView); });
    return tab;
}

View<> AddNeonTab(const Garage& garage, View<> panel) {
    constexpr Vec2 kSize{74, 64};
    const View<> tab = AddColumn(panel);
    const Ref<NeonColorPicker> picker = tab.Owner().Add<NeonColorPicker>();
    picker->Colors = The<Palette>().neon;
    const View<GridLayout> grid = AddView<GridLayout>(tab, "Neon colours", {0, 2 * kSize.y + kGap});
    grid->cellSize = kSize;
    grid->spacing = kGap;
    grid->columns = 4;
    for (int id = 0; id < std::ssize(picker->Colors); ++id)
        AddSwatch(grid, picker->Colors[id], kSize, id == 0 ? "flash_off" : "")
            .Calls("SetColor", picker, &NeonColorPicker::SetColor, id);
    AddLabel(tab, "Saved as you pick.", kCaption, kMuted);
    WhenOpened(tab, [garage] { ShowCarFrom(garage, kGlowView); });
    return tab;
}

void AddLightsPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Lights", "lightbulb", kGlowView);
    const View<> panel = AddSidePanel(page, "Lights");
    const View<> bar = AddColumn(panel), cabin = AddCabinTab(garage, page, panel);
    AddTabs(bar, {{"Neon", AddNeonTab(garage, panel)}, {"LEDs", AddLedTab(garage, panel)}, {"Cabin", cabin}});
    OfferOnlyFor<ic_boya>(garage, bar.Owner().Find("Cabin"));
}

}  // namespace

void WhenOpened(View<> page, std::function<void()> action) { page.Owner().Add<Opening>()->action = std::move(action); }

std::function<void()> AddNote(View<> page, std::string_view text, std::string_view icon, Color color) {
    const Ref<FadingNote> note =
        AddChip(page, text, icon, color).root.At(kTopCenter, kNotePlace).Owner().Add<FadingNote>();
    note->opacity = 0;
    return [note] { note->secondsLeft = 2; };
}

void ConfirmSaving(View<Button> button, View<> page) {
    button.OnClick(AddNote(page, "Saved", "check_circle", kGood)).OnClick([] { PlayClip(Clip("shop_fit")); });
}

void AddPaintPages(const Garage& garage) {
    AddBodyPage(garage);
    AddRimPage(garage);
    AddTintPage(garage);
    AddLightsPage(garage);
}

}  // namespace content
