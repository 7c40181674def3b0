/*
 * Runs a sample menu of scene buttons and gamepad choices, a button that cycles the quality level,
 * and an object that keeps facing a target. A gamepad choice lives in the dropdown, in the
 * preferences and in a static number of the car input; OfferGamepads fills all this at the start,
 * and ChooseGamepad keeps it in step afterwards.
 */
#include "control/demo/demo_menu.h"

#include "control/player/car_controller_input.h"
#include "control/player/input_helper.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace Torvik {
namespace {

// Both tables are indexed by player, so their order must match.
constexpr const char* kGamepadKeys[] = {"GamePadP1", "GamePadP2"};
constexpr int* kGamepadChoices[] = {&CarControllerInput::GamepadP1no, &CarControllerInput::GamepadP2no};

}  // namespace

void Menu::Start() {
    for (const ButtonScene& entry : ButtonScenes)
        entry.Button->onClick.Subscribe(this, [name = entry.Scene.SceneName] { The<Library>().LoadScene(name); });
    for (int player : {0, 1}) OfferGamepads(player);
    HelpText->Owner().SetActive(!GameSettings::IsMobilePlatform());
    Show(!CanHideMainMenu);
}

void Menu::Update() {
    // With fewer than two scenes in the build, Escape can only hide the menu.
    if (CanHideMainMenu && InputHelper::EscapeWasPresed())
        Show(The<Library>().BuildSceneCount() >= 2 && !MainParent->ActiveSelf());
}

void Menu::OfferGamepads(int player) {
    Dropdown& dropdown = *GamepadDropdowns[player];
    InputHelper::GetGamepadNames(dropdown.options);
    // This entry takes index 0, so 0 means no gamepad and the first name found is 1.
    dropdown.options.insert(dropdown.options.begin(), "None");
    dropdown.SetValueQuietly(Prefs().GetInt(kGamepadKeys[player]));
    *kGamepadChoices[player] = dropdown.Value();
    dropdown.onValueChanged.Subscribe(this, [this, player](int choice) { ChooseGamepad(player, choice); });
}

void Menu::ChooseGamepad(int player, int choice) {
    Prefs().SetInt(kGamepadKeys[player], choice);
    *kGamepadChoices[player] = choice;
    // Two players can't share a gamepad: if player 0 picks 2 while player 1 has 2, player 1 goes
    // back to "None". The setter isn't the quiet one, because the other player's handler must
    // store that 0 too.
    if (Dropdown& other = *GamepadDropdowns[1 - player]; other.Value() == choice) other.SetValue(0);
}

void Menu::Show(bool shown) {
    MainParent->SetActive(shown);
    // Showing the menu frees the cursor; hiding it locks the cursor only in Locked mode.
    if (!GameSettings::IsMobilePlatform()) The<Input>().cursorLocked = !shown && CursorMode == CursorLockMode::Locked;
}

void QualitySwitch::Start() {
    Apply(Prefs().GetInt("Quality", The<Graphics>().QualityLevel()));
    Owner().Get<Button>()->onClick.Subscribe(this, [this] {
        // Wraps round: with three levels, 2 is followed by 0.
        Apply((The<Graphics>().QualityLevel() + 1) % Graphics::QualityLevelCount());
        Prefs().SetInt("Quality", The<Graphics>().QualityLevel());
    });
}

void QualitySwitch::Apply(int level) {
    The<Graphics>().SetQualityLevel(level);
    QualityText->SetText(fmt::format("Quality: {}", Graphics::QualityLevelName(The<Graphics>().QualityLevel())));
}

void LookAtTransform::LateUpdate() {
    if (!TargetTransform) return;
    const Ref<Object> parent = Owner().Parent();
    Owner().LookAt(TargetTransform->Position() +
                   (parent ? parent->TransformDirection(LocalPositionOffset) : LocalPositionOffset));
    // This must follow LookAt, which sets the rotation afresh and would discard the extra turn.
    Owner().Rotate(RotationOffset);
}

}  // namespace Torvik
