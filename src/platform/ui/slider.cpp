/*
 * Keeps a number within a range and links it to the pointer and the visuals. A press or drag
 * becomes a fraction of the track and then a value through SetValue, and LateUpdate turns the
 * value back into anchors for the fill and the handle.
 */
#include "platform/ui/slider.h"

namespace platform {

void Slider::SetValue(float wanted) {
    const float before = Value();
    SetValueQuietly(wanted);
    // Compares after rounding and limiting, so with whole numbers a move from 2 to 2.4 raises
    // nothing.
    if (value != before) onValueChanged.SafeInvoke(value);
}

void Slider::SetValueQuietly(float wanted) {
    if (!std::isnan(wanted)) value = Limited(wanted);
}

Vec2 Slider::ScreenPointAt(float fraction) const {
    return Track().LocalToScreen(Track().LocalRect().At(vertical ? Vec2{0.5f, fraction} : Vec2{fraction, 0.5f}));
}

void Slider::LateUpdate() {
    const float fraction = Fraction();
    if (fill) fill->SetAnchors(kBottomLeft, vertical ? Vec2{1, fraction} : Vec2{fraction, 1});
    const Vec2 point = vertical ? Vec2{0.5f, fraction} : Vec2{fraction, 0.5f};
    if (handle) handle->SetAnchors(point, point);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!interactable || gauge) return;
    const int axis = vertical ? 1 : 0;
    const Rect span = Track().LocalRect();
    const float fraction = InverseLerp(span.min[axis], span.max[axis], Track().ScreenToLocal(pointer.position)[axis]);
    // With a range of 0 to 10, a pointer 30% along the track gives 3.
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::Restyle(Pen& pen) const {
    if (!gauge) Widget::Restyle(pen);
}

float Slider::Limited(float wanted) const {
    // Rounding comes first so that the range has the last word: with a maximum of 2.5, 2.7 rounds
    // to 3 and ends at 2.5.
    return Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

}  // namespace platform
