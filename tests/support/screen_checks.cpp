/*
 * Takes the widget records of one screen and returns a line of text for each layout fault. Widgets
 * out of sight are dropped first. One pass then judges each remaining widget alone, for clipping
 * and size, and a second compares the controls in pairs. The tolerances of half a unit and one
 * unit keep rounding in the layout from counting as a fault.
 */
#include "support/screen_checks.h"

#include "platform/core/rect.h"

namespace {

// A box is x, y, width and height, while a Rect holds two corners: 10, 20, 30, 40 becomes (10, 20)
// to (40, 60).
Rect RectOf(const Json& box) {
    const Vec2 corner{box[0].get<float>(), box[1].get<float>()};
    return {corner, corner + Vec2{box[2].get<float>(), box[3].get<float>()}};
}

bool IsEmpty(const Rect& rect) { return rect.Size().x < 0.5f || rect.Size().y < 0.5f; }

/// A drawer slid away or a list scrolled past is not shown at all; only what is partly shown can be cut.
bool IsInSight(const Json& widget, const Rect& screen) {
    // Being covered hides a control but not a text, so a text under something else is still
    // checked for clipping.
    return !IsEmpty(RectOf(widget["shown"]).Overlap(screen)) && !(widget["kind"] != "text" && widget["covered"]);
}

bool IsControl(const Json& widget) { return widget["kind"] != "text" && widget["kind"] != "scroll"; }

/// An area that holds a control is the surface that it stands on, as a drag-to-look area does the pedals.
bool Holds(const Json& outer, const Rect& outerRect, const Rect& innerRect) {
    // The overlap equals the inner rectangle only when that lies wholly inside the outer one.
    return outer["kind"] == "area" && outerRect.Overlap(innerRect) == innerRect;
}

std::string Describe(const Json& widget) {
    const Rect rect = RectOf(widget["rect"]);
    return fmt::format("\"{}\" ({}) at {:.0f},{:.0f} {:.0f}x{:.0f}", widget["name"].get<std::string>(),
                       widget["kind"].get<std::string>(), rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

}  // namespace

std::vector<std::string> ScreenFaults(const Json& widgets, Vec2 size, float fingertip) {
    const Rect screen{{}, size};
    std::vector<Json> seen;
    for (const Json& widget : widgets)
        if (IsInSight(widget, screen)) seen.push_back(widget);

    std::vector<std::string> faults;
    for (const Json& widget : seen) {
        const Rect shown = RectOf(widget["shown"]);
        if (shown.Overlap(screen.Grown(0.5f)) != shown) faults.push_back("cut off by the screen: " + Describe(widget));
        // Size is taken from the whole widget, not from its visible part, so a button half
        // scrolled away is not called small. With a fingertip of 44, a side of 43.5 passes.
        const Vec2 extent = RectOf(widget["rect"]).Size();
        if (IsControl(widget) && widget["enabled"] && std::min(extent.x, extent.y) < fingertip - 0.5f)
            faults.push_back("smaller than a fingertip: " + Describe(widget));
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Json &a = seen[i], &b = seen[j];
            if (!IsControl(a) || !IsControl(b)) continue;
            const Rect ra = RectOf(a["shown"]), rb = RectOf(b["shown"]);
            const Rect both = ra.Overlap(rb);
            // Neighbours may share a strip one unit wide, and a control may stand wholly within an
            // area.
            if (IsEmpty(both) || std::min(both.Size().x, both.Size().y) <= 1 || Holds(a, ra, rb) || Holds(b, rb, ra))
                continue;
            faults.push_back("overlapping: " + Describe(a) + " and " + Describe(b));
        }
    return faults;
}
