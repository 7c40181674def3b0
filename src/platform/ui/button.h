#pragma once

#include "platform/ui/widget.h"

namespace platform {

class Button : public Widget {
public:
    // Passes pointer clicks on to the subscribers while the widget is interactable, and drops them
    // otherwise.
    Button() { pressedScale = 0.95f; }

    Event<> onClick;

    std::string_view Kind() const override { return "button"; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick.SafeInvoke();
    }
};

}  // namespace platform
