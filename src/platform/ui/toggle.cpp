/*
 * Switching a toggle on switches the other members of its group off through SetOn, so their events
 * fire before its own.
 */
#include "platform/ui/toggle.h"

namespace platform {

void ToggleGroup::Join(Ref<Toggle> toggle) {
    toggle->group = this;
    members.push_back(toggle);
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnQuietly(value);
    onValueChanged.SafeInvoke(value);
}

void Toggle::SetOnQuietly(bool value) {
    on = value;
    ShowState();
    if (!on || !group) return;
    // Walks a copy, since a handler run by SetOn may join another toggle and so reallocate the
    // members.
    for (const Ref<Toggle>& other : std::vector(group->Members()))
        if (other && other != this) other->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = on && group && !group->allowNone;
    if (interactable && !mustStayOn) SetOn(!on);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

}  // namespace platform
