/*
 * Adds held and hovered states, with events, to a button. Each handler lets the base button react
 * first and sets its flag before raising the event, so a listener that reads the flag finds the
 * new state.
 */
#include "control/mobile/button_custom.h"

namespace Torvik {

void ButtonCustom::OnPointerEnter(const PointerEvent& pointer) {
    Button::OnPointerEnter(pointer);
    PointerEnter = true;
    OnPointerEnterAction.SafeInvoke();
}

void ButtonCustom::OnPointerExit(const PointerEvent& pointer) {
    Button::OnPointerExit(pointer);
    PointerEnter = false;
    OnPointerExitAction.SafeInvoke();
}

void ButtonCustom::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    Pressed = true;
    OnPointerDownAction.SafeInvoke();
}

void ButtonCustom::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    Pressed = false;
    OnPointerUpAction.SafeInvoke();
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    // Listeners get the end of whatever had begun. The flag is cleared as it is tested, so a
    // button that wasn't held raises nothing.
    if (std::exchange(Pressed, false)) OnPointerUpAction.SafeInvoke();
    if (std::exchange(PointerEnter, false)) OnPointerExitAction.SafeInvoke();
}

}  // namespace Torvik
