#pragma once

#include "control/actions/input_actions.h"

namespace Torvik {

class ButtonCustom;
class MobileStickUI;

/// The input of the kit's walker: the on-foot actions, each overruled by its on-screen stick while that is dragged.
class CharacterInput : public Component {
public:
    Ref<Object> PfrentForUI;  ///< the parent of the on-screen controls, shown on a mobile platform only
    Ref<MobileStickUI> MoveStick, ViewStick;
    Ref<ButtonCustom> EntrerInCarBtn;
    Event<> OnEntrerInCar;  ///< the player asks to get in

    Vec2 MoveInput, ViewInput;  ///< of this frame; right and up

private:
    void OnEnable() override { InputActions.Enable(); }
    void OnDisable() override { InputActions.Disable(); }
    void Start() override;
    void Update() override;

    CharacterInputActions InputActions;
};

}  // namespace Torvik
