#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

/// A strip of hues beside a square of saturation and value. Its colours reach neither pure black nor pure white.
/// It needs the children "Hue" and "SaturationValue" (each a ColorArea), "Hue/Knob/Image", "Result" and "HEX CODE".
class SimplePicker : public Component {
public:
    /// What is picked. The appliers read it, and overwrite it without moving the knobs.
    Color resultColor = kClear;

    /// The colour last reported to the listener.
    Color GetColor() const { return _color; }
    /// Puts the knobs where that colour's hue, saturation and value are, and picks what lies there.
    void Setup(Color inputColor);
    /// The same, but the result is that very colour.
    void SetExactly(Color color);
    void SetOnValueChangeCallback(std::function<void(Color)> onValueChange) {
        _onValueChange = std::move(onValueChange);
    }

protected:
    explicit SimplePicker(const char* keyPrefix) : keyPrefix(keyPrefix) {}

private:
    void Awake() override;

    /// The object at a path of names below this.
    Object& GO(std::string_view name) const;
    void Restore();
    void ApplyHue();
    void ApplySaturationValue();
    void ShowResult(Color color);
    Color InSquare(Vec2 place) const;

    const char* keyPrefix;
    Color _color{1, 0, 0, 1};
    std::function<void(Color)> _onValueChange;
    Hsv picked;
};

/// The body colour's picker.
class BodyPaintPicker : public SimplePicker {
public:
    BodyPaintPicker() : SimplePicker("color_body_") {}
};

/// The interior light's picker. Until a car tells it otherwise, it shows the body colour.
class IsikRenk : public SimplePicker {
public:
    IsikRenk() : SimplePicker("color_body_") {}
};

/// The rim colour's picker.
class JantPaintPicker : public SimplePicker {
public:
    JantPaintPicker() : SimplePicker("color_jant_") {}
};
