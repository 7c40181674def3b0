#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
}
class ThirdPersonController;

/// A trigger in the world that shows a button while the local player's character stands in it.
class Karakter_Denetleyici : public Component {
public:
    Ref<Button> interactionButton;
    Ref<Object> karakter;                 ///< the character inside
    Ref<ThirdPersonController> controll;  ///< the local player's, once it has been inside

    /// Holds that character still for two seconds.
    void controllAcici() { StartRoutine(HoldStill(controll)); }

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine HoldStill(Ref<ThirdPersonController> character);
};
