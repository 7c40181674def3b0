#pragma once

#include <functional>
#include <string>

#include "platform/ui/widget.h"

namespace platform {

class Text;

/// A choice of one among several texts, from a list that opens over everything else.
class Dropdown : public Widget {
public:
    std::vector<std::string> options;  ///< English source texts, unless `translated` is off
    bool translated = true;            ///< off for what players chose themselves, such as their names
    Ref<Text> caption;
    /// Fills the rectangle that the open list gets, as wide as this, with widgets that call `Choose`, and sets its
    /// height.
    std::function<void(Dropdown&, UiRect& list)> buildList;
    Event<int> onValueChanged;

    int Value() const { return value; }
    /// Limits the index to the options, and raises the event if that is a change.
    void SetValue(int index);
    void SetValueQuietly(int index);
    /// Sets the value and closes the list.
    void Choose(int index);
    std::string_view Kind() const override { return "dropdown"; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;
    void Open();
    void Close();

    int value = 0;
    Ref<Object> popup;
};

}  // namespace platform
