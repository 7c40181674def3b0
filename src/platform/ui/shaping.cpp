/*
 * Sets text with Pango at one fixed em and converts the result into glyphs at the wanted size.
 * Shape builds a Typesetter, which parses the text and fills a layout once; its Set can then be
 * called again with a smaller share until the text fits. ShapeIcon takes the same path with the
 * icon font, and TraceGlyph adds a glyph's outline to a Cairo path.
 */
#include "platform/ui/shaping.h"

#include <span>

#include <pango/pangocairo.h>

#include "platform/core/log.h"
#include "platform/ui/rich_text.h"

namespace platform {
namespace {

constexpr const char* kTextFamilies = "Inter,Noto Sans Arabic,WenQuanYi Micro Hei";
constexpr const char* kIconFamily = "Material Icons";
/// Everything is shaped at one size and then scaled, so that few fonts are ever loaded.
constexpr float kEm = 64 * PANGO_SCALE;
// In ems, and the same for every script, so that a translation stands where its source did.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.99f;

constexpr std::size_t kLongestText = 16384;  ///< bytes
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestWrapped = 0.3f;

template <class T>
using Owned = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

PangoContext* ThreadContext() {
    // Each thread has a context of its own, so layouts on different threads do not share one.
    thread_local const Owned<PangoContext> context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit the glyphs to the pixels of the shaping size, and scaling
        // would then spread those errors to every other size.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return Owned<PangoContext>(made);
    }();
    return context.get();
}

/// The face of a font, kept for good: the glyph atlas knows faces by their address.
cairo_font_face_t* KeptFace(PangoFont* font) {
    static const cairo_user_data_key_t kKept{};
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    // The address of kKept is the key. The extra reference is stored under it with no destroy
    // function, so it is never given back, and finding it there keeps later calls from adding
    // another.
    if (!cairo_font_face_get_user_data(face, &kKept))
        cairo_font_face_set_user_data(face, &kKept, cairo_font_face_reference(face), nullptr);
    return face;
}

void SetAttributes(PangoLayout* layout, const StyledText& text, const TextFrame& frame) {
    PangoAttrList* list = pango_attr_list_new();
    // An attribute with no range covers the whole text.
    pango_attr_list_insert(list, pango_attr_family_new(frame.icon ? kIconFamily : kTextFamilies));
    if (frame.font.tracking != 0)
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(static_cast<int>(frame.font.tracking * kEm)));
    for (const TextSpan& span : text.spans) {
        const FontWeight weight = span.bold ? std::max(frame.font.weight, FontWeight::Bold) : frame.font.weight;
        // Sizes are relative to the frame's font: a span of 40 in a font of 20 is two ems. The cap
        // is 20 ems.
        const float size = std::min(span.size.value_or(frame.font.size) / frame.font.size, 20.f) * kEm;
        for (PangoAttribute* attribute :
             {pango_attr_weight_new(static_cast<PangoWeight>(weight)),
              pango_attr_style_new(span.italic || frame.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
              pango_attr_size_new_absolute(static_cast<int>(size))}) {
            // Only the start is set, so each attribute reaches to the end of the text until a
            // later span replaces it from its own start. This needs the spans in order, each
            // giving weight, style and size anew.
            attribute->start_index = static_cast<unsigned>(span.start);
            pango_attr_list_change(list, attribute);
        }
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

/// Sets a text in lines, at any share of its font's size.
class Typesetter {
public:
    Typesetter(std::string_view source, const TextFrame& frame)
        : text(ParseText(source.substr(0, kLongestText), frame.rich)),
          frame(frame),
          layout(pango_layout_new(ThreadContext())) {
        pango_layout_set_text(layout.get(), text.plain.data(), static_cast<int>(text.plain.size()));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        SetAttributes(layout.get(), text, frame);
    }

    ShapedText Set(float share) {
        // Must be set first, because LimitLines and AddLine convert through it.
        scale = share;
        if (frame.wrap || frame.overflow == Overflow::Ellipsis) LimitLines();
        shaped = {frame};
        std::vector<std::tuple<std::size_t, float, float>> lineEnds;
        for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
            const auto& laidOut = *static_cast<PangoLayoutLine*>(line->data);
            const float width = AddLine(laidOut);
            lineEnds.emplace_back(shaped.glyphs.size(), width, AlignmentOf(laidOut));
        }
        // Lines can be aligned only now that the widest is known. In a block 100 wide, a line of
        // 60 with alignment 0.5 moves right by 20.
        for (std::size_t next = 0; const auto& [end, width, alignment] : lineEnds)
            while (next < end) Shift(shaped.glyphs[next++], (shaped.extent.x - width) * alignment);
        return shaped;
    }

private:
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) * frame.font.size * scale / kEm; }

    /// Right-to-left lines that are not centred begin at the right of their block.
    float AlignmentOf(const PangoLayoutLine& line) const {
        return line.resolved_dir == PANGO_DIRECTION_RTL && frame.alignment == 0 ? 1 : frame.alignment;
    }

    void LimitLines() {
        // Turns the room into Pango units at the current share: half the share gives twice the
        // width to wrap in. The 64 is an allowance of 1/1024 em, and the clamp keeps infinite room
        // within an int.
        pango_layout_set_width(layout.get(), static_cast<int>(Clamp(frame.room.x / Units(1) + 64, 1, 1e9f)));
        if (frame.overflow != Overflow::Ellipsis) return;
        // A room 60 high with a font of 20 has lines of 25, which gives 2.4 and so two lines.
        // There is at least one, however low the room.
        const float lines = frame.wrap ? Clamp(frame.room.y / (frame.font.size * kLineHeight), 1, 1000) : 1;
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        // Pango reads a negative height as a number of lines for each paragraph.
        pango_layout_set_height(layout.get(), -static_cast<int>(lines));
    }

    static void Shift(Glyph& glyph, float right) {
        glyph.origin.x += right;
        glyph.leadingEdge += right;
        glyph.trailingEdge += right;
    }

    /// Gives the line's width.
    float AddLine(const PangoLayoutLine& line) {
        const std::size_t first = shaped.glyphs.size();
        float x = 0;
        for (GSList* run = line.runs; run; run = run->next) AddRun(*static_cast<PangoGlyphItem*>(run->data), x);
        const std::span added = std::span(shaped.glyphs).subspan(first);
        // The largest glyph sets the height of its line. A line without glyphs takes the font's
        // size, so blank lines keep their height.
        const float em = added.empty() ? frame.font.size * scale : std::ranges::max(added, {}, &Glyph::size).size;
        // The extent still ends at the line above here, so it is this line's top. With an em of
        // 20, the baseline lies 19.8 below it and the next line starts 25 below.
        for (Glyph& glyph : added) glyph.origin.y += shaped.extent.y + em * (frame.icon ? 1 : kBaseline);
        shaped.extent = {std::max(shaped.extent.x, x), shaped.extent.y + em * (frame.icon ? 1 : kLineHeight)};
        return x;
    }

    void AddRun(const PangoGlyphItem& run, float& x) {
        if (!run.item->analysis.font) return;
        cairo_font_face_t* face = KeptFace(run.item->analysis.font);
        // Odd bidi levels run right to left, where a character's leading edge is its right one.
        const bool leftward = run.item->analysis.level % 2;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // The pen moves on before the skip below, so glyphs that draw nothing still take up
            // their width.
            const float left = std::exchange(x, x + Units(info.geometry.width));
            if (info.glyph == PANGO_GLYPH_EMPTY || info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) continue;
            // Clusters count from the start of their run, so the offset is added to get a byte of
            // the plain text.
            const int byte = run.item->offset + run.glyphs->log_clusters[i];
            const TextSpan& span = text.SpanAt(byte);
            const Vec2 origin{left + Units(info.geometry.x_offset), Units(info.geometry.y_offset)};
            shaped.glyphs.push_back({face, info.glyph, span.size.value_or(frame.font.size) * scale, origin, span.color,
                                     byte, leftward ? x : left, leftward ? left : x});
        }
    }

    StyledText text;
    TextFrame frame;
    Owned<PangoLayout> layout;
    ShapedText shaped;
    float scale = 1;
};

}  // namespace

ShapedText Shape(std::string_view text, const TextFrame& frame) {
    // Written this way round so that NaN also ends here; SetAttributes and LimitLines divide by
    // the size.
    if (!(frame.font.size > 0)) return {frame};
    Typesetter typesetter(text, frame);
    ShapedText shaped = typesetter.Set(1);
    if (frame.overflow != Overflow::Shrink) return shaped;
    if (!frame.wrap) {
        // Unwrapped lines shrink in proportion, so one more pass is enough: an extent of 200 by 25
        // in a room of 100 by 50 gives 0.5. The lower bound avoids dividing by zero for an empty
        // text.
        const Vec2 fit = frame.room / glm::max(shaped.extent, Vec2{1e-3f});
        const float share = std::min(fit.x, fit.y);
        return share < 0.999f ? typesetter.Set(share) : shaped;
    }
    // Shrinking changes where lines break, so the share can't be computed and is tried in steps:
    // 0.92, 0.846 and so on. The last one tried is about 0.31, after 14 passes, and its result is
    // returned even if it is still too tall.
    for (float share = kShrinkStep; shaped.extent.y > frame.room.y && share > kSmallestWrapped; share *= kShrinkStep)
        shaped = typesetter.Set(share);
    return shaped;
}

ShapedText ShapeIcon(std::string_view name, float size) {
    ShapedText shaped = Shape(name, {.font = {size, FontWeight::Regular}, .icon = true});
    // The icon font joins a known name into a single glyph, so any other count means that the name
    // was not found.
    if (shaped.glyphs.size() == 1) return shaped;
    LogWarning("There is no icon named \"{}\"", name);
    return {};
}

void TraceGlyph(cairo_t* context, const Glyph& glyph, float size, Vec2 origin) {
    // Leaves the path as it was for tiny, negative or NaN sizes.
    if (!(size > 0.1f)) return;
    const cairo_glyph_t placed{glyph.index, origin.x, origin.y};
    cairo_set_font_face(context, glyph.face);
    cairo_set_font_size(context, size);
    cairo_glyph_path(context, &placed, 1);
}

}  // namespace platform
