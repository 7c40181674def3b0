/*
 * Puts together the driving camera, the on-screen controls of a car and the information label.
 * AddDrivePanel makes an outer page with DriverControls, which receives commands, and inside it a
 * touch page with Solvar_MobileButtons. The helpers add pedals, steering and gear lever to the
 * touch page and store each widget in a field of that component, while the buttons of the command
 * table call DriverControls directly.
 */
#include "content/controls/drive_controls.h"

#include "content/controls/touch_art.h"
#include "content/instruments/dial.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_info_label.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_mobile_drag.h"
#include "platform/render/camera.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

using namespace theme;

constexpr Color kSmoked = kPanel.WithAlpha(0.62f);

// `offset` is measured from `corner`, so it is negative in x for the buttons on the right.
struct CommandButton {
    DriverCommand command;
    const char* name;
    const char* icon;
    Vec2 corner;
    Vec2 offset;
};

constexpr float kPitch = kTouch + 8;
// The heights of the lower row of switches on the left and of the lowest button in the column on
// the right.
constexpr float kSwitchRow = 296, kSideColumn = 340;

// The first place in the lower left row, at kMargin, is left free because AddPedals puts the horn
// there.
constexpr CommandButton kCommandButtons[] = {
    {DriverCommand::LeftSignal, "LeftSignal", "arrow_back", kBottomLeft, {kMargin + kPitch, kSwitchRow}},
    {DriverCommand::Hazards, "Hazards", "warning", kBottomLeft, {kMargin + 2 * kPitch, kSwitchRow}},
    {DriverCommand::RightSignal, "RightSignal", "arrow_forward", kBottomLeft, {kMargin + 3 * kPitch, kSwitchRow}},
    {DriverCommand::Lights, "Lights", "highlight", kBottomLeft, {kMargin, kSwitchRow + kPitch}},
    {DriverCommand::Starter, "Starter", "power_settings_new", kBottomLeft, {kMargin + kPitch, kSwitchRow + kPitch}},
    {DriverCommand::NextView, "ChangeCamera", "videocam", kBottomRight, {-kMargin, kSideColumn}},
    {DriverCommand::Upright, "SetUpright", "replay", kBottomRight, {-kMargin, kSideColumn + kPitch}},
};

// `dress` is run before this returns and is not kept, so callers may capture their locals by
// reference.
View<Solvar_UIController> AddControl(View<> page, std::string_view name, const std::function<void(View<>)>& dress) {
    const auto control = AddView<Solvar_UIController>(page, name, {});
    dress(control);
    return control;
}

// For the controls that are pressed like a button. The gradual throttle, the wheel, the joystick
// and the gear lever go through AddControl instead and keep the default settings.
View<Solvar_UIController> AddPushed(View<> page, std::string_view name, const std::function<void(View<>)>& dress) {
    const auto control = AddControl(page, name, dress);
    control->pressedScale = 0.95f;
    control->slidesOn = true;
    return control;
}

void AddPedals(View<> page, Solvar_MobileButtons& buttons) {
    buttons.gasButton = AddPushed(page, "gasButton", DressAccelerator);
    // It wears the same dress as the plain throttle and so takes the same place, which is why it
    // starts hidden. The icon added next tells the two apart.
    buttons.gradualGasButton = AddControl(page, "gradualGasButton", DressAccelerator).Hidden();
    AddIcon(Ref<UiRect>(&buttons.gradualGasButton->GetRect()), "unfold_more", 64, kAccent);
    buttons.brakeButton = AddPushed(page, "brakeButton", DressBrake);
    buttons.handbrakeButton = AddPushed(page, "handbrakeButton", DressHandBrake);
    buttons.boostButton = AddPushed(page, "boostButton", DressBoost);
    buttons.hornButton = AddPushed(page, "hornButton", [](View<> horn) {
        DressTouchButton(horn.At(kBottomLeft, {kMargin, kSwitchRow}), "campaign");
    });
}

// The arrows, the wheel and the joystick share the lower left corner and are all created shown;
// nothing in this function chooses between them.
void AddSteering(View<> page, Solvar_MobileButtons& buttons) {
    buttons.leftButton = AddPushed(page, "leftButton", [](View<> arrow) { DressSteerArrow(arrow, -1); });
    buttons.rightButton = AddPushed(page, "rightButton", [](View<> arrow) { DressSteerArrow(arrow, 1); });
    buttons.steeringWheel = AddControl(page, "steeringWheel", DressSteeringWheel);
    buttons.joystick = AddControl(page, "joystick", [&](View<> base) {
        AddFace(base.Size(230, 230).At(kBottomLeft, Vec2{kMargin + 15}), kSmoked, kFullyRound);
        // Set by hand, since the joystick has no dressing function in touch_art to do it.
        base.Owner().tag = kSteeringTag;
        buttons.joystickKnob = AddBox(base, kAccent, kFullyRound).Size(96, 96).At(kCenter);
    });
}

void AddGearLever(View<> page, Solvar_MobileButtons& buttons) {
    constexpr float kNotch = 60;
    const auto lever = AddControl(page, "gearLever", [&](View<> gate) {
        AddFace(gate.Size(kNotch, 3 * kNotch).At(kBottomRight, {-310, kMargin}), kSmoked, kFullyRound);
        buttons.gearKnob = AddBox(gate, kAccent.WithAlpha(0.7f), kFullyRound).Size(kNotch, kNotch).At(kCenter);
        // `y` is lowered before it is used, so it starts one notch too high: from 120 the letters
        // get the offsets 60, 0 and -60, one for each third of the gate.
        for (float y = 2 * kNotch; const char* letter : {"D", "N", "R"})
            AddCaption(gate.Owner(), letter, {0, y -= kNotch}, kAction)->SetText(letter);
    });
    buttons.gearLever = lever.Hidden();
}

}  // namespace

Ref<Solvar_Camera> AddDrivingCamera() {
    const auto build = [](Object& root) {
        // The right side of an assignment is evaluated first, so the Camera is already on the
        // object when Solvar_Camera is added.
        root.Add<Solvar_Camera>()->actualCamera = root.Add<Camera>();
        root.Add<AudioListener>();
    };
    return Instantiate("Driving camera", build)->Get<Solvar_Camera>();
}

DrivePanel AddDrivePanel(View<> parent, std::string_view name) {
    const View<> panel = AddPage(parent, name), page = AddPage(panel, "Touch");
    const Ref<DriverControls> controls = panel.Owner().Add<DriverControls>();
    const Ref<Solvar_MobileButtons> buttons = page.Owner().Add<Solvar_MobileButtons>();
    buttons->controls = controls;
    // A clear image over the whole page. It is added before the controls, which makes them its
    // later siblings.
    AddView<Solvar_MobileUIDrag>(page, "Look around", {}).Cover().Owner().Add<Image>()->color = kClear;
    AddPedals(page, *buttons);
    AddSteering(page, *buttons);
    AddGearLever(page, *buttons);
    for (const CommandButton& each : kCommandButtons) {
        const View<Button> button = AddView<Button>(page, each.name, {}).At(each.corner, each.offset);
        DressTouchButton(button.OnClick([controls, command = each.command] { controls->Give(command); }), each.icon);
    }
    // The setting is read once, when the panel is made. Only the touch page is switched off:
    // DriverControls sits on the outer page and stays active, so that keys and gamepad work
    // without a touch screen.
    page.Owner().SetActive(The<Solvar_Settings>().mobileControllerEnabled);
    return {panel, buttons};
}

void AddInfoLabel(View<> parent) {
    const View<> page = AddPage(parent, "Information");
    const Chip chip = AddChip(page, "", "info", kInk);
    // The component sits on the page and not on the chip, so hiding the chip does not switch it
    // off.
    const Ref<Solvar_InfoLabel> label = page.Owner().Add<Solvar_InfoLabel>();
    label->panel = chip.root.At(kTopCenter, {0, -110});
    label->text = chip.label;
}

}  // namespace content
