#pragma once

// Widgets that hold a value.

#include "content/screens/buttons.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace content {

/// A caption and a switch.
View<Toggle> AddToggle(View<> parent, std::string_view text, bool on = false);
View<Slider> AddSlider(View<> parent, float min = 0, float max = 1, float value = 0);
View<Slider> AddProgressBar(View<> parent, Color color = theme::kAccent);

struct SliderRow {
    View<> root;
    View<Slider> slider;
    View<Text> value;
};
/// A caption and the value over a slider. With `decimals` below 0, writing the value is left to the caller.
SliderRow AddSliderRow(View<> parent, std::string_view text, float min, float max, float value, int decimals = 2);

struct Stepper {
    View<> root;
    View<Button> down;
    View<Text> value;
    View<Button> up;
};
Stepper AddStepper(View<> parent, std::string_view text);

View<Dropdown> AddDropdown(View<> parent, std::vector<std::string> options);
View<InputField> AddTextField(View<> parent, std::string_view placeholder, int characterLimit = 0);

struct Tab {
    std::string_view text;
    Ref<Object> page;  ///< shown while the tab is chosen; optional
};
/// The first is chosen. Each tab is a toggle named after its text.
View<ToggleGroup> AddTabs(View<> parent, const std::vector<Tab>& tabs);

}  // namespace content
