#pragma once

#include <string_view>

#include "platform/ui/element.h"
#include "platform/ui/pointer_events.h"

namespace platform {

/// Something that the player operates. It catches pointers over its whole rectangle, and shows its state on all
/// below it: lighter under the mouse, darker and smaller while held, grey and faint while not interactable.
class Widget : public UiElement, public HoverHandler, public PressHandler {
public:
    bool interactable = true;
    float pressedScale = 1;

    bool IsHeld() const { return presses > 0; }
    /// "button", "slider" and so on.
    virtual std::string_view Kind() const = 0;

    // An override calls these first.
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDisable() override;
    void Restyle(Pen& pen) const override;
    bool Catches(Vec2 local) const override { return GetRect().LocalRect().Contains(local); }

private:
    float PressDepth() const;

    int presses = 0;
    bool hovered = false;
    double releasedAt = -1;
};

}  // namespace platform
