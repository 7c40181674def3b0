#pragma once

#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_rect.h"

/// The handle with which the player drags a car's centre of mass along its picture.
class CenterPointDrag : public Component, public DragHandler {
public:
    static constexpr float kUnitsPerMetre = 30;

    Ref<UiRect> carImage;     ///< bounds the handle
    Ref<UiRect> centerPoint;  ///< the handle, anchored at the middle of that
    Vec2 originalPosition{0};

    /// "Make equal": puts the handle at the stored centre of the car on show.
    void Esitle();
    /// How far ahead of the car's middle the handle is.
    float Metres() const { return centerPoint->AnchoredPosition().x / kUnitsPerMetre; }

private:
    void OnBeginDrag(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override;
};
