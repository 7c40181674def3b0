#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text.h"

struct _cairo;
struct _cairo_font_face;

namespace platform {

/// All that decides where a text's glyphs stand, but for the text itself.
struct TextFrame {
    Font font;
    Vec2 room{kInfinity};
    float alignment = 0;  ///< of lines against each other: 0 left, 1 right
    bool wrap = false;
    bool rich = false;
    bool icon = false;  ///< the text is an icon's name
    Overflow overflow = Overflow::Spill;

    bool operator==(const TextFrame&) const = default;
};

struct Glyph {
    _cairo_font_face* face;  ///< never freed
    unsigned index;
    float size;
    Vec2 origin;  ///< on the baseline, from the text's top left, y down
    std::optional<Color> color;
    int byte;  ///< of the plain text
    float leadingEdge;
    float trailingEdge;
};

/// A text set in lines. It holds no pixels, and so serves at any scale.
struct ShapedText {
    TextFrame frame;
    std::vector<Glyph> glyphs;
    Vec2 extent{0};
};

ShapedText Shape(std::string_view text, const TextFrame& frame);
/// One em square, `size` across. An unknown name is logged and gives no glyph.
ShapedText ShapeIcon(std::string_view name, float size);
/// Adds a glyph's outline to the current path.
void TraceGlyph(_cairo* context, const Glyph& glyph, float size, Vec2 origin);

}  // namespace platform
