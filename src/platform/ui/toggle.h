#pragma once

#include "platform/ui/widget.h"

namespace platform {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowNone = false;  ///< a click may switch off the one that is on

    void Join(Ref<Toggle> toggle);
    const std::vector<Ref<Toggle>>& Members() const { return members; }

private:
    std::vector<Ref<Toggle>> members;
};

class Toggle : public Widget {
public:
    Ref<Object> whenOn;   ///< shown only while on; optional
    Ref<Object> whenOff;  ///< shown only while off; optional
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    /// The same without this toggle's event.
    void SetOnQuietly(bool value);
    std::string_view Kind() const override { return "toggle"; }

private:
    friend class ToggleGroup;

    void Awake() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override;
    void ShowState();

    Ref<ToggleGroup> group;
    bool on = false;
};

}  // namespace platform
