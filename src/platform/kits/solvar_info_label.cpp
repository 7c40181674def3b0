/*
 * Shows a line of text on the scene's label and hides it again after a set time.
 */
#include "platform/kits/solvar_info_label.h"

#include "platform/ui/text.h"

namespace platform {

void Solvar_InfoLabel::Awake() {
    instance = this;
    panel->SetActive(false);
}

void Solvar_InfoLabel::ShowInfo(std::string_view info) {
    if (!instance) return;
    instance->text->SetText(info);
    instance->panel->SetActive(true);
    // The previous message's timer would otherwise hide this one early.
    instance->CancelInvokes();
    instance->Invoke([panel = instance->panel] { panel->SetActive(false); }, instance->seconds);
}

}  // namespace platform
