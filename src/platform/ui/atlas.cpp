/*
 * Paints glyphs and box corners as white shapes with their coverage in alpha, packs them in rows
 * on one texture page, and tells where each one lies. Both entry methods look in the map first,
 * and paint and go through Store only on a miss. Store may start a new page, which empties the map
 * and leaves earlier entries pointing into the old texture. A caller therefore has to use an entry
 * together with the page of that moment, before it asks for the next entry.
 */
#include "platform/ui/atlas.h"

#include <bit>

#include <cairo.h>

#include "platform/ui/shaping.h"

namespace platform {
namespace {

// The clear texels are white too, so that filtering at a shape's edge blends only alpha and brings
// in no dark fringe.
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr int kSmallestPage = 512;

Rect PathBounds(const Glyph& glyph, float em, Vec2 origin) {
    cairo_surface_t* nowhere = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(nowhere);
    TraceGlyph(context, glyph, em, origin);
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    cairo_destroy(context);
    cairo_surface_destroy(nowhere);
    return {{left, top}, {right, bottom}};
}

Bitmap PaintGlyph(const Glyph& glyph, float em, float outline, Vec2 origin, glm::ivec2 size) {
    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y);
    cairo_t* context = cairo_create(coverage);
    TraceGlyph(context, glyph, em, origin);
    cairo_fill_preserve(context);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // Half of the stroke falls inside the filled glyph, so it takes twice the width to thicken the
    // glyph by `outline` on the outside.
    cairo_set_line_width(context, outline * 2);
    cairo_stroke(context);
    cairo_destroy(context);

    Bitmap shape(size.x, size.y, kClearWhite);
    const unsigned char* alphas = cairo_image_surface_get_data(coverage);
    const int stride = cairo_image_surface_get_stride(coverage);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) shape.pixels[(y * size.x + x) * 4 + 3] = alphas[y * stride + x];
    cairo_surface_destroy(coverage);
    return shape;
}

float CornerCoverage(Vec2 point, float radius, float stroke, float blur) {
    const Vec2 beyond = radius - point;
    // The depth is the distance inwards from the rounded edge. With radius 10, the point (0, 10)
    // lies on the edge and gets 10 - 10 = 0; the point (12, 15) is past the curve on both axes,
    // where the last term adds the 2 it is beyond, and gets 12.
    const float depth = radius - Length(glm::max(beyond, Vec2{0})) - std::min(std::max(beyond.x, beyond.y), 0.f);
    const auto edge = [&](float inside) {
        return blur > 0 ? glm::smoothstep(-blur, blur, inside) : Clamp01(inside + 0.5f);
    };
    return edge(depth) - (stroke > 0 ? edge(depth - stroke) : 0);
}

}  // namespace

Atlas::Entry Atlas::GlyphEntry(const Glyph& glyph, float em, float outline, float shift) {
    const Key key{glyph.face, glyph.index, em, outline, shift};
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const Rect ink = PathBounds(glyph, em, {shift, 0});
    // A glyph without ink, such as a space, is remembered as an empty entry and takes no room on
    // the page.
    if (ink.Size().x <= 0) return entries[key] = {};
    // Whole pixels plus one clear pixel on each side. Ink from 0.4 to 7.2 with an outline of 1
    // starts at floor(-0.6) - 1 = -2 and is 9 + 1 + 2 = 12 pixels wide.
    const Vec2 topLeft = glm::floor(ink.min - outline) - 1.f;
    const glm::ivec2 extent = glm::ceil(ink.max + outline) + 1.f - topLeft;
    return Store(key, PaintGlyph(glyph, em, outline, Vec2{shift, 0} - topLeft, extent), topLeft, 0);
}

Atlas::Entry Atlas::CornerEntry(float radius, float stroke, float blur) {
    const Key key{nullptr, 0, radius, stroke, blur};
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const float outside = std::ceil(blur) + 1;
    // Radius 8 without blur, at a gap of 1, gives 2 + 8 + 1 = 11 pixels. The entry covers the
    // first 10; the rest repeats the straight part, so that filtering at the stretched inner edge
    // does not reach clear texels.
    const int extent = static_cast<int>(outside * 2 + std::ceil(std::max(radius, stroke))) + gap;
    Bitmap shape(extent, extent);
    for (int y = 0; y < extent; ++y)
        for (int x = 0; x < extent; ++x)
            shape.Set(x, y, kWhite.WithAlpha(CornerCoverage(Vec2{x, y} + 0.5f - outside, radius, stroke, blur)));
    return Store(key, shape, Vec2{-outside}, gap);
}

/// What has been drawn from the old page keeps it alive until the frame is done.
void Atlas::TurnPage(const Bitmap& firstShape) {
    const unsigned needed = std::max(firstShape.width, firstShape.height) + 2 * gap;
    // At 512, a shape that needs 1102 texels leads to a page of 2048, if `largest` allows it. Once
    // at `largest`, the new page has the same size.
    size = std::min(std::max({kSmallestPage, size * 2, static_cast<int>(std::bit_ceil(needed))}), largest);
    page = MakeTexture(Bitmap(size, size, kClearWhite), {.repeat = false, .mipmaps = mipmaps});
    entries.clear();
    next = {gap, gap};
    shelfHeight = 0;
}

Atlas::Entry Atlas::Store(const Key& key, const Bitmap& shape, Vec2 topLeft, int margin) {
    // Starts a new row below the tallest shape of this one. This comes before the test for a full
    // page, which needs the final y.
    if (next.x + shape.width + gap > size) next = {gap, next.y + std::exchange(shelfHeight, 0) + gap};
    if (!page || next.y + shape.height + gap > size || shape.width + 2 * gap > size) TurnPage(shape);
    page->Update(next.x, next.y, shape);
    const Vec2 at = next;
    const Vec2 extent{shape.width - margin, shape.height - margin};
    next.x += shape.width + gap;
    shelfHeight = std::max(shelfHeight, shape.height);
    const float texels = static_cast<float>(size);
    return entries[key] = {{at / texels, (at + extent) / texels}, {topLeft, topLeft + extent}};
}

}  // namespace platform
