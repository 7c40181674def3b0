#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/rect.h"

namespace platform {

class Object;

/// A flat transform.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// From an object's space to its parent's, seen along z.
    static Affine Of(const Object& object);
    static Affine Scaling(float factor, Vec2 origin) { return {{factor, 0}, {0, factor}, origin}; }

    Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator()(Vec2 point) const { return Turn(point) + origin; }
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), (*this)(inner.origin)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that maps to `point`; infinitely far when this is flattened.
    Vec2 Undo(Vec2 point) const;
};

/// The points on and to the left of a directed line.
struct HalfPlane {
    Vec2 point;
    Vec2 direction;

    float Depth(Vec2 other) const { return direction.x * (other.y - point.y) - direction.y * (other.x - point.x); }
};

/// How an object is drawn, as handed down the tree.
struct Pen {
    Affine toPixels;
    float pixelsPerUnit = 1;  ///< the scale at which glyphs and corners are painted
    bool onScreen = true;     ///< otherwise it is in the world, and seen at any size
    float opacity = 1;
    float lift = 0;  ///< toward white above 0, toward black below
    float grey = 0;
    std::shared_ptr<const std::vector<HalfPlane>> clip;  ///< in pixels

    /// The pen for a child.
    Pen Into(const Object& child) const;
    /// Narrows the clip by half planes of the object's own space.
    void ClipTo(const std::vector<HalfPlane>& planes);
    void ClipTo(Rect local);
    /// Whether painted pixels map one to one onto the target's.
    bool IsAligned() const;
    /// The nearest local point that lies on a pixel corner, when aligned.
    Vec2 Snapped(Vec2 local) const;
    Color Tinted(Color color) const;
};

}  // namespace platform
