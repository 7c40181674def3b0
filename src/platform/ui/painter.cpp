/*
 * Wraps a cairo image surface in chained calls that build a path and then paint, erase or clip
 * with it. Nearly all go through Do, which passes the context to a cairo function or a local
 * helper and returns the painter. ToBitmap copies the result out, turning cairo's premultiplied
 * pixels into plain RGBA.
 */
#include "platform/ui/painter.h"

#include <cstring>

#include <cairo.h>

#include "platform/ui/shaping.h"

namespace platform {
namespace {

void UseBrush(cairo_t* context, const Brush& brush) {
    // A single colour is set directly, which also keeps the stop spacing below from dividing by
    // zero.
    if (brush.colors.size() == 1) {
        const Color color = brush.colors.front();
        return cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    }
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient = brush.radius > 0
                                    ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, brush.radius)
                                    : cairo_pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y);
    const double last = static_cast<double>(brush.colors.size()) - 1;
    // Three colours get stops at 0, 0.5 and 1.
    for (int stop = 0; const Color color : brush.colors)
        cairo_pattern_add_color_stop_rgba(gradient, stop++ / last, color.r, color.g, color.b, color.a);
    // The context takes its own reference, so ours can be dropped. Cairo fixes the gradient to the
    // coordinate system in force now, so it follows earlier Translate, Rotate and Scale calls.
    cairo_set_source(context, gradient);
    cairo_pattern_destroy(gradient);
}

// A text of extent 40 by 20 centred on (64, 64) has its top left at (44, 54), and glyph origins
// are added to that.
void TraceCentred(cairo_t* context, const ShapedText& text, Vec2 center) {
    for (const Glyph& glyph : text.glyphs)
        TraceGlyph(context, glyph, glyph.size, center - text.extent * 0.5f + glyph.origin);
}

/// Gives clear pixels the colour of painted ones nearby, or filtering would darken every edge.
void BleedColours(Bitmap& bitmap) {
    const std::ptrdiff_t row = bitmap.width * 4;
    const std::ptrdiff_t size = std::ssize(bitmap.pixels);
    std::uint8_t* pixels = bitmap.pixels.data();
    for (std::ptrdiff_t at = 0; at < size; at += 4) {
        if (pixels[at + 3] > 0) continue;
        // The left neighbour is the fallback even if it is clear: it has already been given a
        // colour, so colour is carried along a run of clear pixels. A painted neighbour to the
        // right, above or below takes precedence.
        std::ptrdiff_t source = std::max<std::ptrdiff_t>(at - 4, 0);
        for (const std::ptrdiff_t neighbour : {at + 4, at - row, at + row})
            if (neighbour >= 0 && neighbour < size && pixels[neighbour + 3] > 0) source = neighbour;
        // Copies the colour but not the alpha, so the pixel stays clear. The first pixel may be
        // its own source, which memmove allows.
        std::memmove(pixels + at, pixels + source, 3);
    }
}

}  // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
    Brush brush = kClear;
    brush.colors = std::move(colors);
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush Brush::Radial(Vec2 center, float radius, std::vector<Color> colors) {
    Brush brush = Linear(center, center, std::move(colors));
    brush.radius = radius;
    return brush;
}

struct Painter::Surface {
    cairo_surface_t* image;
    // Declared after the image because its initialiser uses it.
    cairo_t* context = cairo_create(image);
};

Painter::Painter(int width, int height, Color background)
    : surface(new Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)}) {
    UseBrush(surface->context, background);
    cairo_paint(surface->context);
}

// Surface has no destructor, so both cairo objects are released here. The body must also stand
// below the definition of Surface, which unique_ptr needs in order to delete it.
Painter::~Painter() {
    cairo_destroy(surface->context);
    cairo_surface_destroy(surface->image);
}

template <class Operation, class... Args>
Painter& Painter::Do(Operation operation, Args... args) {
    operation(surface->context, args...);
    return *this;
}

Painter& Painter::MoveTo(Vec2 point) { return Do(cairo_move_to, point.x, point.y); }
Painter& Painter::LineTo(Vec2 point) { return Do(cairo_line_to, point.x, point.y); }
Painter& Painter::Close() { return Do(cairo_close_path); }

Painter& Painter::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    return Do(cairo_curve_to, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
}

Painter& Painter::Arc(Vec2 center, float radius, float from, float to) {
    // Cairo measures from the right, so 90 is taken off to start at the top. Plain cairo_arc would
    // add full turns to an end below the start, hence the negative variant.
    return Do(to < from ? cairo_arc_negative : cairo_arc, center.x, center.y, radius, Radians(from - 90),
              Radians(to - 90));
}

Painter& Painter::Polyline(const std::vector<Vec2>& points) {
    // With no current point, cairo treats the first LineTo as a MoveTo, so nothing joins this line
    // to an earlier path.
    Do(cairo_new_sub_path);
    for (const Vec2& point : points) LineTo(point);
    return *this;
}

Painter& Painter::Box(Vec2 topLeft, Vec2 size, float cornerRadius) {
    // Held to half the shorter side, so a huge radius gives a pill: a 100 by 40 box gets 20.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 low = topLeft + radius;
    const Vec2 high = topLeft + size - radius;
    // Only the corners are traced, clockwise from the top right; cairo joins each arc to the last
    // with a straight side.
    Do(cairo_new_sub_path).Arc({high.x, low.y}, radius, 0, 90).Arc(high, radius, 90, 180);
    return Arc({low.x, high.y}, radius, 180, 270).Arc(low, radius, 270, 360).Close();
}

Painter& Painter::Circle(Vec2 center, float radius) {
    return Do(cairo_new_sub_path).Arc(center, radius, 0, 360).Close();
}

Painter& Painter::Letters(std::string_view text, Vec2 center, Font font, float maxWidth) {
    const TextFrame frame{.font = font, .room = {maxWidth, kInfinity}, .alignment = 0.5f, .overflow = Overflow::Shrink};
    return Do(TraceCentred, Shape(text, frame), center);
}

Painter& Painter::Icon(std::string_view name, Vec2 center, float size) {
    return Do(TraceCentred, ShapeIcon(name, size), center);
}

Painter& Painter::Fill(const Brush& brush) { return Do(UseBrush, brush).Do(cairo_fill); }

Painter& Painter::Stroke(const Brush& brush, float width, LineEnds ends) {
    const bool round = ends == LineEnds::Round;
    // Square ends are butt caps, which stop at the end point without reaching beyond it.
    Do(cairo_set_line_cap, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    Do(cairo_set_line_join, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    return Do(cairo_set_line_width, width).Do(UseBrush, brush).Do(cairo_stroke);
}

// Save and Restore confine the clearing operator to this fill. The path is not part of the saved
// state, so it stays used up.
Painter& Painter::Erase() { return Save().Do(cairo_set_operator, CAIRO_OPERATOR_CLEAR).Do(cairo_fill).Restore(); }
Painter& Painter::Clip() { return Do(cairo_clip); }
Painter& Painter::Save() { return Do(cairo_save); }
Painter& Painter::Restore() { return Do(cairo_restore); }
Painter& Painter::Translate(Vec2 offset) { return Do(cairo_translate, offset.x, offset.y); }
Painter& Painter::Rotate(float degrees) { return Do(cairo_rotate, Radians(degrees)); }
Painter& Painter::Scale(Vec2 factor) { return Do(cairo_scale, factor.x, factor.y); }

Vec2 Painter::Polar(Vec2 center, float radius, float degrees) {
    // An angle of 0 points up, as y runs down: 90 degrees at radius 10 from (64, 64) gives (74,
    // 64).
    return center + Vec2{std::sin(Radians(degrees)), -std::cos(Radians(degrees))} * radius;
}

Bitmap Painter::ToBitmap() const {
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface->image);
    Bitmap bitmap(cairo_image_surface_get_width(surface->image), cairo_image_surface_get_height(surface->image));
    const unsigned char* painted = cairo_image_surface_get_data(surface->image);
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        std::uint32_t argb;
        // ARGB32 is a 32-bit word in native byte order, so it is read whole and split by shifts.
        // Its rows have no padding, so one offset serves both buffers.
        std::memcpy(&argb, painted + at, sizeof argb);
        const std::uint32_t alpha = argb >> 24;
        for (int channel = 0; channel < 3 && alpha > 0; ++channel)
            bitmap.pixels[at + channel] = ((argb >> (16 - 8 * channel) & 255) * 255 + alpha / 2) / alpha;
        bitmap.pixels[at + 3] = alpha;
    }
    BleedColours(bitmap);
    return bitmap;
}

}  // namespace platform
