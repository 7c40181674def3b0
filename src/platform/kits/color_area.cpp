/*
 * Samples a colour function into a small texture for the Image, and turns presses and drags into
 * places from 0 to 1 on each axis.
 */
#include "platform/kits/color_area.h"

#include "platform/render/texture.h"

namespace platform {

void ColorArea::Paint(const std::function<Color(Vec2)>& colorAt) {
    constexpr int kSteps = 24;  // each of the six corners of the hue circle falls on a texel
    Bitmap bitmap(kSteps + 1, kSteps + 1);
    // y counts up from the bottom, so it is flipped into the row: y = 0 goes to row 24.
    for (int y = 0; y <= kSteps; ++y)
        for (int x = 0; x <= kSteps; ++x) bitmap.Set(x, kSteps - y, colorAt(Vec2(x, y) / float{kSteps}));

    if (!gradient) gradient = Sprite::Of(MakeTexture(bitmap, kFlatPicture));
    gradient.texture->Update(std::move(bitmap));
    // Cuts half a texel off each side, 0.02 of the width, so the edges show the centres of the
    // outer texels.
    gradient.region = Rect{Vec2{0}, Vec2{1}}.Grown(-0.5f / (kSteps + 1));
    Owner().Get<Image>()->sprite = gradient;
}

void ColorArea::MoveKnob(Vec2 place) {
    if (!knob) return;
    const Vec2 size = knob->Size();
    knob->SetAnchors(place, place);
    knob->SetSize(size);
    knob->SetAnchoredPosition({});
}

void ColorArea::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void ColorArea::OnDrag(const PointerEvent& pointer) {
    const Rect area = GetRect().LocalRect();
    if (interactable)
        onPick.SafeInvoke((area.Nearest(GetRect().ScreenToLocal(pointer.position)) - area.min) / area.Size());
}

}  // namespace platform
