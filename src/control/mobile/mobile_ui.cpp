/*
 * Sets up the on-screen controls on a mobile platform and switches between steering schemes. Awake
 * joins every scheme to the input, and Start then restores the remembered scheme and hooks up the
 * command buttons. Those commands come from two tables that pair a button field with the method it
 * calls.
 */
#include "control/mobile/mobile_ui.h"

#include "control/mobile/control_schemes.h"
#include "control/player/car_controller_input.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "vehicle/player/game_controller.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/settings.h"

namespace Torvik::UI {
namespace {

constexpr std::string_view kSchemeKey = "MobileControlsIndex";

// A new car command needs a button field and a row here; JoinCommands does the rest.
constexpr std::pair<Ref<Button> MobileUI::*, void (CarControllerInput::*)()> kCarCommands[]{
    {&MobileUI::NextGearBtn, &CarControllerInput::NextGear},
    {&MobileUI::PrevGearBtn, &CarControllerInput::PrevGear},
    {&MobileUI::SwitchLightsBtn, &CarControllerInput::SwitchLights},
    {&MobileUI::SwitchLeftTurnSignalBtn, &CarControllerInput::SwitchLeftTurnSignal},
    {&MobileUI::SwitchRightTurnSignalBtn, &CarControllerInput::SwitchRightTurnSignal},
    {&MobileUI::SwitchAlarmBtn, &CarControllerInput::SwitchAlarm},
    {&MobileUI::StartStopBtn, &CarControllerInput::StartStop},
    {&MobileUI::ConnectTrailerBtn, &CarControllerInput::ConnectTrailer},
    {&MobileUI::ResetCarBtn, &CarControllerInput::ResetCar},
    {&MobileUI::ChangeViewBtn, &CarControllerInput::ChangeView},
    {&MobileUI::RestoreCarBtn, &CarControllerInput::RestoreCar},
};

constexpr std::pair<Ref<Button> MobileUI::*, void (GameController::*)()> kGameCommands[]{
    {&MobileUI::RestartSceneBtn, &GameController::RestartScene},
    {&MobileUI::SetNextCarBtn, &GameController::SetNextCar},
};

}  // namespace

void MobileUI::Awake() {
    Owner().SetActive(GameSettings::IsMobilePlatform());
    if (!Owner().IsActive()) return;
    // All schemes are joined here, hidden ones included, because SelectControl later only switches
    // their objects on and off.
    for (const Ref<BaseControls>& scheme : AllControls) scheme->Init(UserInput);
}

void MobileUI::Start() {
    if (!PlayerController) PlayerController = Owner().GetInParent<Torvik::PlayerController>();
    OnClick(SelectNextControl, [this] { OnSelectNextControl(); });
    // The stored index may not fit the present list; SelectControl then falls back to the first
    // scheme.
    SelectControl(Prefs().GetInt(kSchemeKey));
    JoinCommands();
}

void MobileUI::SelectControl(int index) {
    if (AllControls.empty()) return;
    // This also makes the choice go round: with three schemes, the step from 2 asks for 3 and gets
    // 0. A negative index gives 0 as well.
    SelectedIndex = index >= 0 && index < std::ssize(AllControls) ? index : 0;
    for (int each = 0; each < std::ssize(AllControls); ++each)
        AllControls[each]->Owner().SetActive(each == SelectedIndex);
    // at() throws when there is no such icon, so the list must be at least as long as AllControls.
    controllCurrentImage->sprite = controllIconList.at(SelectedIndex);
    CurrentControlText->SetSource(AllControls[SelectedIndex]->Owner().name);
}

void MobileUI::OnSelectNextControl() {
    SelectControl(SelectedIndex + 1);
    // Stores the index that was really chosen, after any return to 0.
    Prefs().SetInt(kSchemeKey, SelectedIndex);
}

void MobileUI::JoinCommands() {
    // UserInput is looked up at the click, so a later change of it is respected.
    for (const auto& row : kCarCommands) OnClick(this->*row.first, [this, row] { (*UserInput.*row.second)(); });
    for (const auto& row : kGameCommands)
        OnClick(this->*row.first, [row] {
            // Looked up at each click too; with no game controller the button does nothing.
            if (GameController::Instance) (*GameController::Instance.*row.second)();
        });
    // Decided once, at the start: a later change of CanExitFromCar neither shows nor hides the
    // button.
    const bool canExit = PlayerController && PlayerController->CanExitFromCar;
    if (ExitFromCar) ExitFromCar->Owner().SetActive(canExit);
    if (canExit) OnClick(ExitFromCar, [this] { PlayerController->ExitFromCar(); });
}

void MobileUI::OnClick(Ref<Button> button, std::function<void()> action) {
    // Skipping an empty reference is what makes the buttons optional.
    if (button) button->onClick.Subscribe(this, std::move(action));
}

}  // namespace Torvik::UI
