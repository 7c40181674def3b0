/*
 * Slides a panel between two heights and stores whether it is open. Show only sets the target
 * height and swaps the two buttons, while Update does the moving, so a click halfway simply turns
 * the panel round.
 */
#include "control/mobile/buttons_panel.h"

#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "vehicle/object_extensions.h"

namespace Torvik {
namespace {

constexpr std::string_view kOpenKey = "ButtonsPanelIsOpen";

}  // namespace

bool MobileButtonsPanel::ButtonsPanelIsOpen() { return Prefs().GetInt(kOpenKey) == 1; }

// Writes the preference alone; a panel that has already started doesn't move.
void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) { Prefs().SetInt(kOpenKey, open); }

void MobileButtonsPanel::Start() {
    RectTR = Owner().Get<UiRect>();
    for (const bool open : {true, false})
        (open ? OpenButton : CloseButton)->onClick.Subscribe(this, [this, open] {
            Show(open);
            SetButtonsPanelIsOpen(open);
        });
    Show(ButtonsPanelIsOpen());
    // The remembered state is taken up at once, without a slide.
    TransformExtensions::SetAnchoredY(*RectTR, TargetY);
}

void MobileButtonsPanel::Update() {
    const float y = RectTR->AnchoredPosition().y;
    // MoveTowards stops exactly at the target, so the comparison above does come to an end.
    if (y != TargetY)
        TransformExtensions::SetAnchoredY(*RectTR, MoveTowards(y, TargetY, OpenCloseSpeed * Time().delta));
}

void MobileButtonsPanel::Show(bool open) {
    TargetY = open ? OpenY : CloseY;
    OpenButton->Owner().SetActive(!open);
    CloseButton->Owner().SetActive(open);
}

}  // namespace Torvik
