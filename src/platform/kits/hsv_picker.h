#pragma once

#include "platform/kits/color_area.h"

namespace platform {

class Slider;

/// Picks a colour with its opacity: a square of saturation and value, an upright strip of hues, and a slider.
class HsvPicker : public Component {
public:
    Ref<ColorArea> square, hues;
    Ref<Slider> opacity;

    Color CurrentColor() const { return color; }
    /// A grey leaves the hue where it is.
    void SetCurrentColor(Color value);

private:
    void Awake() override;
    void Pick(Hsv picked);
    void Show();

    Color color = kWhite;
    Hsv hsv{0, 0, 1};
};

}  // namespace platform
