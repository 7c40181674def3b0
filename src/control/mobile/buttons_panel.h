#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class UiRect;
}  // namespace platform

namespace Torvik {

/// A panel of buttons that slides in and out, and remembers which it was.
class MobileButtonsPanel : public Component {
public:
    float CloseY = 0, OpenY = 0;  ///< the panel's anchored height
    float OpenCloseSpeed = 1000;  ///< units per second
    Ref<Button> OpenButton, CloseButton;

    static bool ButtonsPanelIsOpen();
    static void SetButtonsPanelIsOpen(bool open);

private:
    void Start() override;
    void Update() override;
    void Show(bool open);

    Ref<UiRect> RectTR;
    float TargetY = 0;
};

}  // namespace Torvik
