#pragma once

#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace platform {

/// A strip or square of colours that a pointer picks from. It draws on the Image of its own object. A place in it is
/// two shares of its size, from the bottom left.
class ColorArea : public Widget, public DragHandler {
public:
    Ref<UiRect> knob;    ///< a child; optional
    Event<Vec2> onPick;  ///< on a press, and all through the drag; a pointer outside is held at the edge

    /// Shows at each place the colour that `colorAt` gives.
    void Paint(const std::function<Color(Vec2)>& colorAt);
    void MoveKnob(Vec2 place);
    std::string_view Kind() const override { return "colors"; }

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    Sprite gradient;
};

}  // namespace platform
