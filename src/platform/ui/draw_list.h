#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/atlas.h"
#include "platform/ui/pen.h"

namespace platform {

struct ShapedText;

/// A colour that changes with height.
struct Shade {
    Color top;
    Color bottom = top;
    float topY = 1;
    float bottomY = 0;

    Color At(float y) const { return Lerp(bottom, top, InverseLerp(bottomY, topY, y)); }
};

/// Where a stretchable picture is cut on one axis: four places, and the texture coordinate at each.
struct Slices {
    std::array<float, 4> places;
    std::array<float, 4> uvs;
};

struct BoxStyle {
    float radius = 0;
    float stroke = 0;
    float blur = 0;
};

/// Turns shapes in an object's space into clipped triangles.
class DrawList {
public:
    /// `top` is the pen's y at which the list's y, which runs down, is 0.
    DrawList(QuadList& quads, Atlas& atlas, float top) : quads(quads), atlas(atlas), top(top) {}

    /// `uv.min` shows at `area.min`.
    void AddPatch(const Pen& pen, Rect area, Rect uv, const Shade& shade, const TexturePtr& texture);
    void AddSliced(const Pen& pen, const Slices& across, const Slices& up, const Shade& shade,
                   const TexturePtr& texture, bool hollow = false);
    void AddBox(const Pen& pen, Rect area, BoxStyle style, const Shade& shade);
    /// With `ownColors`, glyphs that rich text has coloured keep their colour.
    void AddText(const Pen& pen, const ShapedText& text, Vec2 topLeft, Color color, float outline, bool ownColors);

private:
    void CutBy(const HalfPlane& plane);

    QuadList& quads;
    Atlas& atlas;
    float top;
    std::vector<QuadVertex> polygon;
    std::vector<QuadVertex> uncut;
};

}  // namespace platform
