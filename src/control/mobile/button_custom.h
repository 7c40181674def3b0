#pragma once

#include "platform/prelude.h"
#include "platform/ui/button.h"

namespace Torvik {

/// A button that also tells when it is held and when a pointer is over it. Hiding it lets go of both.
class ButtonCustom : public Button {
public:
    bool PointerEnter = false;
    bool Pressed = false;
    Event<> OnPointerEnterAction, OnPointerExitAction, OnPointerDownAction, OnPointerUpAction;

    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void OnDisable() override;
};

}  // namespace Torvik
