/*
 * Holds a string, translated or literal, and shapes it only when something asks for its glyphs.
 * Every change of the string goes through Show, which drops the cached shape; measuring, caret
 * lookup and drawing all go through Shaped, which rebuilds it when it is absent or the frame
 * differs.
 */
#include "platform/ui/text.h"

#include "platform/ui/draw_list.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/shaping.h"
#include "platform/ui/translations.h"

namespace platform {

void Text::SetText(std::string_view value) {
    Show(value);
    // With no source, Retranslate leaves this text alone. Clearing comes after Show, so a value
    // that views the old source is still readable there.
    source.clear();
    tail.clear();
}

void Text::SetSource(std::string_view english, std::string_view after) {
    if (english.empty()) return SetText(after);
    if (english == source && after == tail) return;
    source = english;
    tail = after;
    Retranslate();
}

void Text::Retranslate() {
    // The tail is added as it is, without translation.
    if (!source.empty()) Show(The<Translations>().Translate(source) + tail);
}

void Text::Show(std::string_view value) {
    if (value == text) return;
    text = value;
    // The frame doesn't contain the string, so Shaped would not notice this change by itself.
    shaped.reset();
    Invalidate();
}

std::string Text::PlainText() const { return ParseText(text, rich).plain; }
Vec2 Text::Extent() { return Shaped().extent; }

float Text::CaretX(int byte) {
    const Glyph* nearest = nullptr;
    for (const Glyph& glyph : Shaped().glyphs)
        if (glyph.byte <= byte && (!nearest || glyph.byte > nearest->byte)) nearest = &glyph;
    // A byte with no glyph of its own, such as the end of the text, takes the trailing edge of the
    // closest glyph before it.
    return TopLeft().x + (!nearest ? 0 : nearest->byte == byte ? nearest->leadingEdge : nearest->trailingEdge);
}

int Text::ByteAt(float x) {
    // Starts from the end of the text, which no glyph stands for; a glyph must be strictly closer
    // to win.
    int nearest = static_cast<int>(text.size());
    float distance = std::abs(CaretX(nearest) - x);
    const float left = TopLeft().x;
    for (const Glyph& glyph : Shaped().glyphs)
        if (const float gap = std::abs(left + glyph.leadingEdge - x); gap < distance) {
            distance = gap;
            nearest = glyph.byte;
        }
    return nearest;
}

void Text::Arrange() {
    if (fit == TextFit::None) return;
    const Vec2 size = GetRect().Size();
    GetRect().SetSize(fit == TextFit::Width ? Vec2{Extent().x, size.y} : Vec2{size.x, Extent().y});
}

void Text::Draw(DrawList& list, const Pen& pen) {
    if (text.empty() || color.a <= 0) return;
    const ShapedText& glyphs = Shaped();
    const Vec2 topLeft = TopLeft();
    // Layers fade with the text: a shadow of 0.5 under a text of 0.5 is drawn at 0.25.
    const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    if (shadowColor.a > 0) list.AddText(pen, glyphs, topLeft + shadowOffset, faded(shadowColor), outlineWidth, false);
    if (outlineWidth > 0) list.AddText(pen, glyphs, topLeft, faded(outlineColor), outlineWidth, false);
    list.AddText(pen, glyphs, topLeft, color, 0, true);
}

const ShapedText& Text::Shaped() {
    // Room that doesn't matter is infinite, so resizing the rectangle then leaves the cached shape
    // valid. The fitted axis is also unbounded, or Arrange would measure against the size it set
    // before.
    Vec2 room = wrap || overflow != Overflow::Spill ? GetRect().Size() : Vec2{kInfinity};
    if (fit != TextFit::None) room[fit == TextFit::Width ? 0 : 1] = kInfinity;
    const TextFrame frame{font, room, alignment.x, wrap, rich, false, overflow};
    if (!shaped || shaped->frame != frame) shaped = std::make_shared<ShapedText>(Shape(text, frame));
    return *shaped;
}

Vec2 Text::TopLeft() { return GetRect().LocalRect().At(alignment) + (kTopLeft - alignment) * Extent(); }

}  // namespace platform
