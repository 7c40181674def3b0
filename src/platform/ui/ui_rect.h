#pragma once

// Interface space has x to the right and y up. Screen points are pixels from the bottom left.

#include "platform/core/rect.h"
#include "platform/scene/object.h"

namespace platform {

class Canvas;

/// Distances inward from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Edges All(float each) { return {each, each, each, each}; }
    static constexpr Edges Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect outer) const { return {outer.min + Vec2{left, bottom}, outer.max - Vec2{right, top}}; }
};

/// Points of a rectangle as shares of its size: for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTopCenter{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottomCenter{0.5f, 0}, kBottomRight{1, 0};

/// Gives an object a rectangle within its parent's. The pivot is the object's origin, so its rotation and scale act
/// about it, and moving the object moves the anchored position. Every change takes effect at once.
class UiRect final : public Component {
public:
    /// Pins `point` of this to the same point of the parent, moved by `offset`.
    void Pin(Vec2 point, Vec2 offset = {});
    /// Covers the parent but for `margins`.
    void Stretch(Edges margins = {});
    /// Where the two differ on an axis, the rectangle stretches with its parent on that axis.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    Vec2 Pivot() const { return pivot; }

    /// The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    /// How far each side lies inside its anchor.
    Edges Margins() const;
    void SetMargins(Edges margins);

    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// The upright box around this on the screen. These four are for rectangles on a screen canvas.
    Rect ScreenRect() const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    /// In a row or column: this one's share of the room that the others leave; with 0 it keeps its own length.
    float flex = 0;
    /// The parent's layout leaves this where it is.
    bool floating = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    Rect ParentRect() const;
    void AdoptMove();
    void Place();

    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;
    Vec2 anchored{0};
    Vec2 extra{100};  ///< the size beyond the span of the anchors
    Vec2 size{100};
    Vec2 placedAt{0};  ///< the local position last given to the object
    Vec2 placedPivot = kCenter;
};

/// A new last child of `parent` with a rectangle of 100 by 100 at its centre.
Ref<UiRect> AddRect(Object& parent, std::string name);

}  // namespace platform
