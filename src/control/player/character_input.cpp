/*
 * Start joins the on-screen button and the enter/exit action into one event, and Update rewrites
 * both input vectors each frame.
 */
#include "control/player/character_input.h"

#include "control/mobile/button_custom.h"
#include "control/mobile/mobile_stick.h"
#include "vehicle/settings.h"

namespace Torvik {

void CharacterInput::Start() {
    EntrerInCarBtn->onClick.Subscribe(this, [this] { OnEntrerInCar.SafeInvoke(); });
    PfrentForUI->SetActive(GameSettings::IsMobilePlatform());
    InputActions.Input.EnterExit().started.Subscribe(this, [this](auto&) { OnEntrerInCar.SafeInvoke(); });
}

void CharacterInput::Update() {
    // Move and view choose their source separately, so a dragged move stick leaves the view to the
    // actions.
    MoveInput = MoveStick->IsPressed ? MoveStick->InputValue : InputActions.Input.Move().Value();
    ViewInput = ViewStick->IsPressed ? ViewStick->InputValue : InputActions.Input.View().Value();
}

}  // namespace Torvik
