/*
 * Builds the customising pages that colour the body, rims, windows and lights. A page pairs a
 * camera view with a side panel of pickers and sliders, and hands most of these to the hub, whose
 * save operations the buttons call. For the body, rims and cabin a SimplePicker holds the colour:
 * its board feeds it through Offer, and a code field may be kept in step with it. WhenOpened
 * refreshes pickers and camera as pages open, and OfferOnlyFor hides what the shown car has no
 * materials for.
 */
#include "content/garage/paint_pages.h"

#include "content/garage/color_boards.h"
#include "content/screens/fields.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/catalogue.h"
#include "content/vehicles/palette.h"
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/showroom/showroom.h"
#include "paint/indexed_colors.h"
#include "paint/older/painters.h"
#include "paint/pickers/composite_picker.h"
#include "paint/pickers/simple_picker.h"
#include "paint/trim_paint.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/hsv_picker.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/input_field.h"

namespace content {
namespace {

using namespace theme;

constexpr CarView kBodyView{.bearing = -38, .pitch = 14, .distance = 1.3f};
constexpr CarView kRimView{.bearing = -48, .pitch = 4, .distance = 1.1f, .focus{-0.3f, 0.33f, 0.17f}};
constexpr CarView kTintView{.bearing = -142, .pitch = 15, .distance = 1.2f, .focus{0, 0.5f, -0.06f}};
constexpr CarView kGlowView{.bearing = -48, .pitch = 11, .distance = 1.35f, .focus{0, 0.4f, 0}};

// Turns the enabling of a page's object into a callback. Pages are shown and hidden, not rebuilt,
// so the action runs again at each opening.
class Opening : public Component {
public:
    std::function<void()> action;

private:
    void OnEnable() override { action(); }
};

// Opacity is three times the seconds left, held between 0 and 1. A note given 2 seconds stays
// solid for about 1.67 and fades during the last third of a second.
class FadingNote : public CanvasGroup {
public:
    float secondsLeft = 0;

private:
    // Clearing the time as well keeps a half-faded note from coming back when the page is opened
    // again.
    void OnDisable() override { opacity = secondsLeft = 0; }
    void Update() override { opacity = Clamp01(3 * (secondsLeft -= Time().delta)); }
};

/// On an unpainted body the knobs stand at the factory colour, so that a drag starts from what the player sees.
void Offer(Ref<SimplePicker> picker, Color color) {
    // White counts as unpainted for the body's picker alone; white rims or lamps are shown as
    // white.
    const bool unpainted = color == kWhite && picker.As<BodyPaintPicker>();
    picker->SetExactly(unpainted ? SelectedVehicle().body.paint : color);
    // Set after the knobs, so that it holds the colour that was given. An unpainted body therefore
    // stays white here, although the knobs show the factory colour.
    picker->resultColor = color;
}

template <class Picker>
Ref<SimplePicker> AddSimplePicker(View<> panel, const std::vector<Color>& swatches) {
    const View<> holder = AddColumn(panel);
    const Ref<SimplePicker> picker = holder.Owner().Add<Picker>();
    AddColorReadout(AddColorBoard(holder, swatches, [picker](Color color) { Offer(picker, color); }));
    // Sets the knobs again from the picker's own colour at each opening, which also brings the
    // factory colour up to date if another car has been selected.
    WhenOpened(holder, [picker] { Offer(picker, picker->resultColor); });
    return picker;
}

/// A field that shows the simple picker's colour as "#RRGGBB", and previews a colour typed into it. The composite
/// picker behind it keeps the code under its own key.
template <class Composite>
void AddColourCode(View<> row, Ref<SimplePicker> simple) {
    const View<InputField> field = AddTextField(row, "#RRGGBB", 12).Flex().Named("hexInput");
    const Ref<Composite> code = field.Owner().Add<Composite>();
    code->hexInput = field;
    field->onEndEdit.Subscribe(code.Get(), [code](const std::string&) { code->UpdateHex(); });
    // While the player types, the typed code leads.
    simple->SetOnValueChangeCallback([code](Color color) {
        // Comparing the codes and not the raw channels stops the pickers from answering each other
        // over tiny differences: channels of 0.502 and 0.503 both read "80".
        if (!code->hexInput->IsFocused() && ToHex(code->GetColor()) != ToHex(color)) code->SetColor(color);
    });
    // Passed on only while the field has focus, so a colour that came from the simple picker is
    // not sent back to it. Alpha stays as it was, since a #RRGGBB code says nothing about it.
    code->onColorChange.Subscribe(code.Get(), [code, simple](Color color) {
        if (code->hexInput->IsFocused()) Offer(simple, color.WithAlpha(simple->resultColor.a));
    });
    // After the picker has enabled and restored its own code, so that the field shows the car.
    WhenOpened(field, [code, simple] { code->SetColor(simple->resultColor); });
}

Ref<Slider> AddFinishSlider(View<> panel, std::string_view text, std::string name) {
    return AddSliderRow(panel, text, 0, 1, 0.5f).slider.Named(std::move(name));
}

View<Button> AddSave(View<> page, View<> panel, Ref<Main> hub, std::string operation, void (Main::*save)()) {
    const View<Button> button = AddButton(panel, "Save", "check", Look::Primary).Calls(std::move(operation), hub, save);
    // The note and the sound answer the click itself and do not wait for a result from the save
    // operation.
    ConfirmSaving(button, page);
    return button;
}

/// The code of a colour, and the save button beside it.
template <class Composite>
void AddCodeAndSave(View<> page, View<> panel, Ref<SimplePicker> picker, Ref<Main> hub, std::string operation,
                    void (Main::*save)()) {
    const View<StackLayout> row = AddRow(panel);
    row->spacing = kGap;
    AddColourCode<Composite>(row, picker);
    AddSave(page, row, hub, std::move(operation), save).Width(150);
}

/// Hides a tab or a category while the car on show has nothing for that applier to paint.
template <class Applier>
void OfferOnlyFor(const Garage& garage, Ref<Object> button) {
    // The car must carry the Applier component even if its list of materials is empty; the empty
    // list is what hides the button.
    garage.showroom->CarShown.Subscribe(button.Get(), [button](Object& car) {
        const bool offered = !car.Get<Applier>()->colorMaterials.empty();
        // Turning on the first tab before hiding this one keeps a panel from staying open under a
        // tab that is gone. A category whose parent has no ToggleGroup skips this step.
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
    AddCodeAndSave<Chromant_jant>(page, panel, garage.hub->jantPaintPicker, garage.hub, "SaveJant", &Main::SaveJant);
}

void AddTintPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Tint", "opacity", kTintView);
    const View<> panel = AddSidePanel(page, "Window tint");
    const Ref<HsvPicker> picker = garage.hub->Campicker = panel.Owner().Add<HsvPicker>();
    // The board is built first because the picker takes its square and hue strip from it. The
    // Darkness slider serves as the picker's opacity.
    const ColorBoard board =
        AddColorBoard(panel, The<Palette>().tint, [picker](Color color) { picker->SetCurrentColor(color); });
    picker->square = board.square;
    picker->hues = board.hues;
    picker->opacity = AddFinishSlider(panel, "Darkness", "Darkness");
    AddSave(page, panel, garage.hub, "SaveCam", &Main::SaveCam);
    // Finds the category by the title given to AddCategory, so the two texts have to change
    // together.
    OfferOnlyFor<cam_boya>(garage, garage.showroom->customizeMenu->Find("Tint"));
}

/// From between the front seats, at the dashboard.
void ShowCabin(const Garage& garage) {
    const Ref<Solvar_CarControllerV3> car = Solvar_SceneManager::Instance()->activePlayerVehicle;
    if (!car) return;
    // Comes first, so that the closer target and distance set below have the last word.
    ShowCarFrom(garage, {.bearing = 160, .pitch = 17});
    // Scaling x by 0.65 moves the point from the driver's seat towards the middle, whichever side
    // the seat is on. An eye at (-0.4, 1.1, 0.2) gives a target at (-0.26, 0.86, 0.9) in the car's
    // space.
    const Vec3 eye = car->Owner().InverseTransformPoint(car->cockpitView->Position());
    garage.hub->orbit->target->SetPosition(
        car->Owner().TransformPoint(eye * Vec3{0.65f, 1, 1} + Vec3{0, -0.24f, 0.7f}));
    garage.hub->orbit->distance = 0.9f;
}

View<> AddCabinTab(const Garage& garage, View<> page, View<> panel) {
    const View<> tab = AddColumn(panel);
    AddLabel(tab, "Dials and lamps", kCaption, kMuted).Height(54);
    garage.hub->isikRenk_PaintPicker = AddSimplePicker<IsikRenk>(tab, The<Palette>().cabin);
    // The cabin's button calls the same SaveColor as the body page's.
    AddCodeAndSave<Chromant_ic>(page, tab, garage.hub->isikRenk_PaintPicker, garage.hub, "SaveColor", &Main::SaveColor);
    WhenOpened(tab, [garage] { ShowCabin(garage); });
    return tab;
}

/// A sample of the colour that the LEDs keep. Its own field stays hidden, so it never stores.
void AddLedSample(View<> row, Ref<Chromant> picker) {
    const View<Image> swatch = AddBox(row, kWhite, kControlRadius).Size(kTouch, kTouch).Named("LED colour");
    const Ref<CompositeLed> sample = swatch.Owner().Add<CompositeLed>();
    sample->pickers = {{PickerType::Preview, {swatch.Owner().Add<ColorArea>()}}};
    sample->hexInput = AddTextField(swatch, "").Hidden();
    // Copied once, so the picker's own starting colour has to be set before the sample is added.
    sample->startingColor = picker->startingColor;
    picker->onColorChange.Subscribe(sample.Get(), [sample](Color color) { sample->SetColor(color); });
}

View<> AddLedTab(const Garage& garage, View<> panel) {
    const View<> tab = AddColumn(panel);
    const Ref<Chromant> picker = tab.Owner().Add<Chromant>();
    // A swatch has two effects: it moves the picker, and it paints the shown car's LEDs directly.
    const ColorBoard board = AddColorBoard(tab, The<Palette>().leds, [picker](Color color) {
        picker->SetColor(color);
        TellShownCar(&Qelbo_UIModificationColor::Paint, color);
    });
    picker->pickers = {{PickerType::Main, {board.square}}, {PickerType::H, {board.hues}}};
    picker->mode = MainPickingMode::SV;
    picker->startingColor = The<Palette>().leds.front();
    const View<StackLayout> row = AddRow(tab);
    row->spacing = kGap;
    picker->hexInput = AddTextField(row, "#RRGGBB", 12).Flex().Named("hexInput");
    picker->hexInput->onEndEdit.Subscribe(picker.Get(), [picker](const std::string&) { picker->UpdateHex(); });
    AddLedSample(row, picker);
    picker->modeDropdown = AddDropdown(row, {}).Width(112).Named("modeDropdown");
    AddLabel(tab, "On all your cars, saved as you pick.", kCaption, kMuted);
    WhenOpened(tab, [garage] { ShowCarFrom(garage, kGlowView); });
    return tab;
}

View<> AddNeonTab(const Garage& garage, View<> panel) {
    constexpr Vec2 kSize{74, 64};
    const View<> tab = AddColumn(panel);
    const Ref<NeonColorPicker> picker = tab.Owner().Add<NeonColorPicker>();
    picker->Colors = The<Palette>().neon;
    // The height holds two rows with a gap between them, which at four columns makes room for
    // eight swatches.
    const View<GridLayout> grid = AddView<GridLayout>(tab, "Neon colours", {0, 2 * kSize.y + kGap});
    grid->cellSize = kSize;
    grid->spacing = kGap;
    grid->columns = 4;
    // SetColor receives the index and not the colour, so the entry marked "flash_off" has to stay
    // first in the palette.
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
    // The bar is created ahead of the tabs' contents to stand above them in the panel, and is
    // filled once they exist.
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
    // Showing the note only resets its countdown, so a second click during the fade brings it back
    // to full strength.
    return [note] { note->secondsLeft = 2; };
}

void ConfirmSaving(View<Button> button, View<> page) {
    button.OnClick(AddNote(page, "Saved", "check_circle", kGood)).OnClick([] { PlayClip(Clip("shop_fit")); });
}

void AddPaintPages(const Garage& garage) {
    // These calls also set the order in which the categories join the menu.
    AddBodyPage(garage);
    AddClassicPaintPage(garage);
    AddRimPage(garage);
    AddTintPage(garage);
    AddLightsPage(garage);
}

}  // namespace content
