#pragma once

// Canvases, containers and whatever is only looked at. Texts are English sources, and follow the language.

#include "content/screens/view.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace content {

/// A new root object.
View<> AddCanvas(std::string name, int sortOrder = 0);
/// Covers its parent and shows nothing: a page to switch on and off.
View<> AddPage(View<> parent, std::string_view name);
/// A plain rounded box that lets pointers through.
View<Image> AddBox(View<> parent, Color color, float cornerRadius = theme::kControlRadius);
/// Gives a view a shaded face and a fine rim. Call it before adding the view's children.
View<Image> AddFace(View<> view, Color color, float cornerRadius);
/// The accent's outline over a view, to mark it as chosen.
View<Image> AddHighlight(View<> view, float cornerRadius = theme::kControlRadius);

/// A dark panel that is a column. With a height of 0 it is as high as its content.
View<StackLayout> AddPanel(View<> parent, std::string_view name, float width, float height = 0);
/// Its children keep their heights and are centred on its middle line.
View<StackLayout> AddRow(View<> parent, float height = theme::kTouch);
/// As high as its content; its children take its width.
View<StackLayout> AddColumn(View<> parent, float width = 300);
/// Pushes apart its neighbours in a row or column.
View<> AddSpacer(View<> parent);

struct Dialog {
    View<> root;  ///< the backdrop, which blocks what is behind; it starts hidden
    View<StackLayout> body;
};
Dialog AddDialog(View<> parent, std::string_view name, std::string_view title, float width = 560);

View<Text> AddHeading(View<> parent, std::string_view text);
/// One line, from the left; it shrinks to fit.
View<Text> AddLabel(View<> parent, std::string_view text, Font font = theme::kBody, Color color = theme::kInk);
/// Wraps, and is as high as its lines.
View<Text> AddParagraph(View<> parent, std::string_view text);
/// A line of bold lettering that stands in the world, `metresHigh` tall, read from in front of `parent`.
Ref<Text> AddLettering(Object& parent, std::string_view text, float metresHigh);
View<Image> AddIcon(View<> parent, std::string_view icon, float size = 28, Color color = theme::kInk);

struct Chip {
    View<StackLayout> root;
    View<Text> label;
};
/// A pill as wide as its text: a balance, a price, a count.
Chip AddChip(View<> parent, std::string_view text, std::string_view icon = {}, Color color = theme::kAccent);

}  // namespace content
