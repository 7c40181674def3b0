/*
 * Turns boxes, text and sliced pictures into triangles. AddBox and AddText fetch painted shapes
 * from the atlas and work out where they go; everything then passes through AddPatch, which tints,
 * clips and flips it. A request to the atlas can replace its page, so each shape is added with the
 * current page before the next one is requested. AddPatch and CutBy share the two polygon buffers,
 * which spares an allocation for each patch.
 */
#include "platform/ui/draw_list.h"

#include "platform/ui/shaping.h"

namespace platform {
namespace {

// In pixels. Larger glyphs and corners are painted at these sizes and stretched.
constexpr float kLargestEm = 256;
constexpr float kLargestCorner = 256;
constexpr float kWorldEm = 80;
constexpr float kSubpixelEm = 40;  ///< smaller text is spaced to a third of a pixel
/// Square pixels from which the middle of a box is worth a draw call of its own, to go without a texture.
constexpr float kLeastPlainArea = 20000;

float RoundedTo(float value, float step) { return std::round(value / step) * step; }

QuadVertex Between(const QuadVertex& a, const QuadVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Mirrors a corner to both ends of an axis, and stretches its innermost texels between them.
Slices CornerSlices(const Atlas::Entry& corner, Rect area, float pixelsPerUnit, int axis) {
    // A corner that spans -1 to 9 pixels, on an area from 0 to 100 at scale 1, is cut at -1, 9, 91
    // and 101. On an area from 0 to 16 the two ends would overlap, so each gets half of the 18
    // units: 9, and 90% of the texture span.
    const float outside = -corner.pixels.min[axis] / pixelsPerUnit;
    const float low = area.min[axis] - outside;
    const float high = area.max[axis] + outside;
    const float whole = corner.pixels.Size()[axis] / pixelsPerUnit;
    const float used = std::min(whole, (high - low) / 2);
    const float outer = corner.uv.min[axis];
    const float inner = Lerp(outer, corner.uv.max[axis], used / whole);
    return {{low, low + used, high - used, high}, {outer, inner, inner, outer}};
}

}  // namespace

void DrawList::AddPatch(const Pen& pen, Rect area, Rect uv, const Shade& shade, const TexturePtr& texture) {
    // Sliced shapes often have a middle of no width or height, which ends here.
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    polygon.clear();
    for (const Vec2& corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft})
        polygon.push_back({pen.toPixels(area.At(corner)), uv.At(corner), pen.Tinted(shade.At(area.At(corner).y))});
    if (pen.clip)
        for (const HalfPlane& plane : *pen.clip) CutBy(plane);
    // The clip planes are in the pen's pixels, where y runs up, so the flip has to come after the
    // cutting.
    for (QuadVertex& vertex : polygon) vertex.position.y = top - vertex.position.y;
    // A fan from the first vertex is enough, because cutting a rectangle by half planes leaves it
    // convex. Fewer than three vertices add nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        quads.AddTriangle({polygon[0], polygon[i - 1], polygon[i]}, texture);
}

// Walks the edges of the polygon, keeps the vertices on the inner side, and adds a vertex wherever
// an edge crosses the plane. Calling it once for each plane leaves what lies inside them all.
void DrawList::CutBy(const HalfPlane& plane) {
    if (std::ranges::all_of(polygon, [&](const QuadVertex& each) { return plane.Depth(each.position) >= 0; })) return;
    uncut.swap(polygon);
    polygon.clear();
    for (std::size_t i = 0; i < uncut.size(); ++i) {
        const QuadVertex& from = uncut[i];
        const QuadVertex& to = uncut[(i + 1) % uncut.size()];
        const float fromDepth = plane.Depth(from.position);
        const float toDepth = plane.Depth(to.position);
        if (fromDepth >= 0) polygon.push_back(from);
        // The depths lie on different sides of zero, so the divisor is not zero. From depth 3 to
        // depth -1 the cut is at 3 / 4 of the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) polygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

void DrawList::AddSliced(const Pen& pen, const Slices& across, const Slices& up, const Shade& shade,
                         const TexturePtr& texture, bool hollow) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (hollow && x == 1 && y == 1) continue;
            AddPatch(pen, {{across.places[x], up.places[y]}, {across.places[x + 1], up.places[y + 1]}},
                     {{across.uvs[x], up.uvs[y]}, {across.uvs[x + 1], up.uvs[y + 1]}}, shade, texture);
        }
}

void DrawList::AddBox(const Pen& pen, Rect area, BoxStyle style, const Shade& shade) {
    // Size and place are snapped apart, so that a disc stays round and a moving box keeps its size.
    const Vec2 pixels = area.Size() * pen.pixelsPerUnit;
    const Vec2 size = pen.IsAligned() ? glm::round(pixels) / pen.pixelsPerUnit : area.Size();
    area.min = pen.Snapped(area.Center() - size / 2.f);
    area.max = area.min + size;
    const float half = std::min(size.x, size.y) / 2;
    // Written as a negation so that a NaN ends here too.
    if (!(half > 0)) return;

    const float radius = std::min(style.radius, half);
    const float stroke = std::min(style.stroke, half);
    // A radius of 300 at one pixel a unit is painted at 256 / 300 of its size and stretched. With
    // radius, stroke and blur all zero the division gives infinity, and the pen's own scale is
    // taken.
    const float scale = std::min(pen.pixelsPerUnit, kLargestCorner / (std::max(radius, stroke) + style.blur * 2));
    // A thin stroke keeps at least one texel, or rounding would make it vanish.
    const float rim = stroke > 0 ? std::max(std::round(stroke * scale), 1.f) : 0;
    const Atlas::Entry corner = atlas.CornerEntry(RoundedTo(radius * scale, 0.5f), rim, std::round(style.blur * scale));
    const Slices across = CornerSlices(corner, area, scale, 0), up = CornerSlices(corner, area, scale, 1);
    const Rect middle{{across.places[1], up.places[1]}, {across.places[2], up.places[2]}};
    // The area is compared in square pixels: a middle of 200 by 150 has 30000 and is drawn without
    // a texture. AddSliced then has to leave it out, or a translucent box would be blended twice
    // there.
    const bool plain = stroke <= 0 && middle.Size().x * middle.Size().y * Square(pen.pixelsPerUnit) > kLeastPlainArea;
    if (plain) AddPatch(pen, middle, {}, shade, {});
    AddSliced(pen, across, up, shade, atlas.Page(), stroke > 0 || plain);
}

void DrawList::AddText(const Pen& pen, const ShapedText& text, Vec2 topLeft, Color color, float outline,
                       bool ownColors) {
    for (const Glyph& glyph : text.glyphs) {
        const float wanted = glyph.size * pen.pixelsPerUnit;
        // Rounding to a quarter of a pixel lets nearly equal sizes share an atlas entry. Text that
        // is not on screen uses one size throughout.
        const float em = pen.onScreen ? Clamp(RoundedTo(wanted, 0.25f), 1, kLargestEm) : kWorldEm;
        const bool exact = pen.IsAligned() && wanted <= kLargestEm;
        // Text of 400 pixels is painted at 256, so that the entry's pixels are divided by 0.64 to
        // reach full size.
        const float scale = exact ? pen.pixelsPerUnit : em / glyph.size;

        const Vec2 place = topLeft + Vec2{glyph.origin.x, -glyph.origin.y};
        const Vec2 origin = pen.Snapped(place);
        // Small text gets back what snapping took from its horizontal place, painted into the
        // glyph: 0.4 of a pixel becomes a third.
        const float shift = exact && em < kSubpixelEm ? RoundedTo((place.x - origin.x) * scale, 1 / 3.f) : 0;
        const Atlas::Entry entry = atlas.GlyphEntry(glyph, em, std::min(RoundedTo(outline * scale, 0.25f), em), shift);

        // The entry's y runs down and the pen's runs up, so its lowest edge comes from the largest
        // y, negated. The texture coordinates below are swapped to match.
        const Rect area{origin + Vec2{entry.pixels.min.x, -entry.pixels.max.y} / scale,
                        origin + Vec2{entry.pixels.max.x, -entry.pixels.min.y} / scale};
        const Color ink = ownColors && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        AddPatch(pen, area, {entry.uv.At(kTopLeft), entry.uv.At(kBottomRight)}, {ink}, atlas.Page());
    }
}

}  // namespace platform
