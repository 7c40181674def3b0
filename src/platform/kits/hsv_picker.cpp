/*
 * Keeps a colour and its HSV form in step: picks from the square or hue strip go through Pick,
 * outside colours through SetCurrentColor, and both redraw with Show.
 */
#include "platform/kits/hsv_picker.h"

#include "platform/ui/slider.h"

namespace platform {

void HsvPicker::Awake() {
    hues->Paint([](Vec2 at) { return FromHsv({at.y, 1, 1}); });
    hues->onPick.Subscribe(this, [this](Vec2 at) { Pick({at.y, hsv.s, hsv.v}); });
    square->onPick.Subscribe(this, [this](Vec2 at) { Pick({hsv.h, at.x, at.y}); });
    opacity->onValueChanged.Subscribe(this, [this](float alpha) { color.a = alpha; });
    Show();
}

void HsvPicker::SetCurrentColor(Color value) {
    const Hsv wanted = ToHsv(color = value);
    // A grey has no hue of its own, so the old one stays and the strip's knob does not jump.
    hsv = {wanted.s > 0 ? wanted.h : hsv.h, wanted.s, wanted.v};
    Show();
}

void HsvPicker::Pick(Hsv picked) {
    color = FromHsv(hsv = picked, color.a);
    Show();
}

void HsvPicker::Show() {
    square->Paint([this](Vec2 at) { return FromHsv({hsv.h, at.x, at.y}); });
    square->MoveKnob({hsv.s, hsv.v});
    hues->MoveKnob({0.5f, hsv.h});
    opacity->SetValue(color.a);
}

}  // namespace platform
