#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// A value in a range. With `gauge` set, it is a progress bar.
class Slider : public Widget, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    bool gauge = false;  ///< it only shows a value: no pointers, no greying
    Ref<UiRect> track;   ///< the span of the values; its own rectangle when unset
    Ref<UiRect> fill;    ///< a child of the track, stretched up to the value; optional
    Ref<UiRect> handle;  ///< a child of the track, anchored at the value; optional
    Event<float> onValueChanged;

    float Value() const { return Limited(value); }
    /// Limits the value to the range, and raises the event if that is a change.
    void SetValue(float wanted);
    void SetValueQuietly(float wanted);
    /// The value as 0..1.
    float Fraction() const { return InverseLerp(minValue, maxValue, Value()); }
    /// Where on the screen a pointer sets that fraction.
    Vec2 ScreenPointAt(float fraction) const;
    std::string_view Kind() const override { return gauge ? "gauge" : "slider"; }

private:
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void Restyle(Pen& pen) const override;
    bool Catches(Vec2 local) const override { return !gauge && Widget::Catches(local); }
    float Limited(float wanted) const;
    UiRect& Track() const { return track ? *track : GetRect(); }

    float value = 0;
};

}  // namespace platform
