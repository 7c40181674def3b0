/*
 * Builds the kit car's touch controls on a canvas below the player rig and stores the widgets in
 * the fields of one MobileUI, which is given the input to drive. Each steering scheme is a hidden
 * page with pedals of its own, listed in MobileUI along with its icon. The horn, the side buttons
 * and the drawer hang outside those pages, so they don't depend on the scheme in use. The horn is
 * the one control that is connected to the input here, by subscription.
 */
#include "content/controls/kit_touch_controls.h"

#include "content/controls/touch_art.h"
#include "control/mobile/button_custom.h"
#include "control/mobile/buttons_panel.h"
#include "control/mobile/control_schemes.h"
#include "control/mobile/mobile_ui.h"
#include "control/mobile/steer_wheel.h"
#include "control/player/car_controller_input.h"
#include "platform/kits/solvar_mobile_drag.h"

namespace content {
namespace {

using namespace Torvik;
using UI::MobileUI;

// `field` points to a member of MobileUI, so that a loop over a table can make a button and store
// it with `ui.*field`. A new button needs a row here and a member there.
struct CommandButton {
    Ref<Button> MobileUI::*field;
    const char* name;
    const char* icon;
};

// The buttons join the drawer's row in this order, and the scheme switch follows them.
constexpr CommandButton kDrawerButtons[] = {
    {&MobileUI::StartStopBtn, "StartStopBtn", "power_settings_new"},
    {&MobileUI::SwitchLightsBtn, "SwitchLightsBtn", "highlight"},
    {&MobileUI::SwitchLeftTurnSignalBtn, "SwitchLeftTurnSignalBtn", "arrow_back"},
    {&MobileUI::SwitchAlarmBtn, "SwitchAlarmBtn", "warning"},
    {&MobileUI::SwitchRightTurnSignalBtn, "SwitchRightTurnSignalBtn", "arrow_forward"},
    {&MobileUI::ConnectTrailerBtn, "ConnectTrailerBtn", "rv_hookup"},
    {&MobileUI::ResetCarBtn, "ResetCarBtn", "replay"},
    {&MobileUI::RestoreCarBtn, "RestoreCarBtn", "build"},
};

/// Above the pedals, from the bottom up.
constexpr CommandButton kSideButtons[] = {
    {&MobileUI::PrevGearBtn, "PrevGearBtn", "remove"},
    {&MobileUI::NextGearBtn, "NextGearBtn", "add"},
    {&MobileUI::ChangeViewBtn, "ChangeViewBtn", "videocam"},
};

// For controls that need both the press and the release, which ButtonCustom reports separately.
View<ButtonCustom> AddHeld(View<> page, std::string_view name, const std::function<void(View<>)>& dress) {
    const View<ButtonCustom> button = AddView<ButtonCustom>(page, name, {});
    dress(button);
    return button;
}

// Gives the button no click handler; the caller stores it in the field from which it is to be
// used.
View<Button> AddCommand(View<> parent, std::string_view name, std::string_view icon) {
    const View<Button> button = AddView<Button>(parent, name, {});
    DressTouchButton(button, icon);
    return button;
}

/// A page with the pedals; the scheme's own steering is yet to be added.
template <class Scheme>
View<Scheme> AddScheme(View<> parent, MobileUI& ui, std::string_view name, const char* icon) {
    const View<> page = AddPage(parent, name);
    const Ref<Scheme> scheme = page.Owner().Add<Scheme>();
    scheme->AccelerationBtn = AddHeld(page, "AccelerationBtn", DressAccelerator);
    scheme->BrakeReverseBtn = AddHeld(page, "BrakeReverseBtn", DressBrake);
    scheme->HandBrakeBtn = AddHeld(page, "HandBrakeBtn", DressHandBrake);
    scheme->BoostBtn = AddHeld(page, "BoostBtn", DressBoost);
    // Both lists grow in step, so a scheme and its icon share an index. A scheme added to one list
    // alone would shift the icons of those after it.
    ui.AllControls.push_back(scheme);
    ui.controllIconList.push_back(Sprite::Icon(icon));
    // The pedals are children of this page and disappear with it, which is why each scheme needs
    // its own set.
    page.Hidden();
    return scheme;
}

// The order of the calls sets the indices: Arrows 0, Wheel 1, Tilt 2. AddSchemeSwitch starts with
// the icon and name of Arrows, so a change of the first scheme has to be made there too.
void AddSchemes(View<> parent, MobileUI& ui) {
    const auto arrows = AddScheme<UI::ButtonControls>(parent, ui, "Arrows", "code");
    arrows->LeftSteerBtn = AddHeld(arrows, "LeftSteerBtn", [](View<> button) { DressSteerArrow(button, -1); });
    arrows->RightSteerBtn = AddHeld(arrows, "RightSteerBtn", [](View<> button) { DressSteerArrow(button, 1); });

    const auto wheel = AddScheme<UI::SteerWheelControls>(parent, ui, "Wheel", "radio_button_checked");
    const auto rim = AddView<UI::SteerWheelUI>(wheel, "SteerWheelUI", {});
    DressSteeringWheel(rim);
    rim->MaxSteerWheelAngle = 120;
    wheel->SteerWheelUI = rim;

    // Tilting needs no widget to steer with, so the returned view is not used.
    AddScheme<UI::AccelerometerControls>(parent, ui, "Tilt", "screen_rotation");
}

void AddSchemeSwitch(View<> row, MobileUI& ui) {
    const View<Button> button = AddView<Button>(row, "SelectNextControl", {140, theme::kTouch});
    AddFace(button, theme::kRaised, kFullyRound);
    ui.SelectNextControl = button;
    // The icon takes the space from 14 to 42 from the left edge, and the label begins at 50, clear
    // of it.
    ui.controllCurrentImage = AddIcon(button, "code", 28, theme::kAccent).At(kMiddleLeft, {14, 0});
    ui.CurrentControlText = AddLabel(button, "Arrows", theme::kCaption).Cover({50, 0, 12, 0});
}

/// The commands that are seldom needed slide down from the top edge.
void AddDrawer(View<> parent, MobileUI& ui) {
    constexpr float kHeight = 80;
    const auto drawer = AddView<MobileButtonsPanel>(parent, "Drawer", {712, kHeight}).At(kTopCenter);
    AddFace(drawer, theme::kPanel, theme::kPanelRadius);
    const View<> row = AddRow(drawer).Cover(Edges::All(theme::kGap));
    for (const auto& [field, name, icon] : kDrawerButtons) ui.*field = AddCommand(row, name, icon);
    AddSchemeSwitch(row, ui);

    // Both handles take the same place, with their top 8 below the drawer's lower edge. When the
    // drawer is closed, that edge is 2 above the screen, so the handle still shows, starting 6
    // below the top.
    const auto handle = [&](const char* name, const char* icon) {
        return AddCommand(drawer, name, icon).At(kBottomCenter, {0, -theme::kTouch - 8});
    };
    drawer->OpenButton = handle("OpenButton", "expand_more");
    drawer->CloseButton = handle("CloseButton", "expand_less");
    // Heights are measured upwards from the top edge of the screen: 82 lifts the drawer, 80 high,
    // just out of sight, and -8 leaves a gap of 8 above it when open.
    drawer->CloseY = kHeight + 2;
    drawer->OpenY = -8;
}

void AddHorn(View<> parent, CarControllerInput& input) {
    const auto horn = AddHeld(parent, "Horn", [](View<> button) { DressTouchButton(button, "campaign"); });
    horn.At(kBottomLeft, {theme::kMargin, 296});
    // Press and release are subscribed separately, since the horn is to last as long as it is
    // held. Without the second, nothing here would end it.
    horn->OnPointerDownAction.Subscribe(&input, &CarControllerInput::EnterHorn);
    horn->OnPointerUpAction.Subscribe(&input, &CarControllerInput::ExitHorn);
}

}  // namespace

void AddKitTouchControls(Object& rig, Ref<CarControllerInput> input) {
    const View<> canvas = AddCanvas("Touch controls", -1);
    canvas.Owner().SetParent(&rig, false);
    MobileUI& ui = *canvas.Owner().Add<MobileUI>();
    ui.UserInput = input;
    AddView<Solvar_MobileUIDrag>(canvas, "Look around", {}).Cover().Owner().Add<Image>()->color = kClear;
    AddSchemes(canvas, ui);
    // The input is dereferenced here, so a rig must have its CarControllerInput before its touch
    // controls are added.
    AddHorn(canvas, *input);
    // std::exchange returns the old `y` and then raises it, so the first button stands at 340 and
    // each next one kTouch + 8 higher.
    for (float y = 340; const auto& [field, name, icon] : kSideButtons)
        ui.*field =
            AddCommand(canvas, name, icon).At(kBottomRight, {-theme::kMargin, std::exchange(y, y + theme::kTouch + 8)});
    AddDrawer(canvas, ui);
}

}  // namespace content
