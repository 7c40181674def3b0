/*
 * Makes the canvases, containers, texts and pictures that the other screen builders are composed
 * of. Larger pieces rest on smaller ones: a dialog is a box holding a panel, a panel is a column
 * with a face, and a face adds a box as its rim. Builders set defaults that their callers then
 * override, so the order of the assignments matters.
 */
#include "content/screens/panels.h"

#include "platform/ui/canvas.h"

namespace content {

using namespace theme;

View<> AddCanvas(std::string name, int sortOrder) {
    const Ref<Object> root = Object::Create(std::move(name));
    root->SetLayer(Layer::UI);
    const Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->FitToScreen();
    // Get adds nothing, so this relies on the object having a rect once it carries the canvas.
    return root->Get<UiRect>();
}

View<> AddPage(View<> parent, std::string_view name) { return AddView<UiRect>(parent, name, {}).Cover(); }

View<Image> AddBox(View<> parent, Color color, float cornerRadius) {
    const View<Image> box = AddView<Image>(parent, "Box", Vec2{kTouch});
    box->color = color;
    box->cornerRadius = cornerRadius;
    box->catchesPointer = false;
    return box;
}

View<Image> AddFace(View<> view, Color color, float cornerRadius) {
    // An image already on the view is reused, so a second call recolours the face. It also adds a
    // second rim.
    const Ref<Image> face = view.Owner().GetOrAdd<Image>();
    face->color = color;
    face->cornerRadius = cornerRadius;
    // The comparison is exact: the accent with another alpha gets the grey shading instead of the
    // warm fade.
    face->bottomTint = color == kAccent ? kAccentFade : kWhite.Shaded(0.8f);
    // Cover makes the rim float, so it takes no place among the items when the view is a row or
    // column.
    const View<Image> rim = AddBox(view, kRim, cornerRadius).Named("Rim").Cover();
    rim->strokeWidth = 1.4f;
    rim->bottomTint = kWhite.WithAlpha(0.35f);
    return face;
}

View<Image> AddHighlight(View<> view, float cornerRadius) {
    const View<Image> outline = AddBox(view, kAccent, cornerRadius).Named("Highlight").Cover();
    outline->strokeWidth = 2.5f;
    return outline;
}

View<StackLayout> AddPanel(View<> parent, std::string_view name, float width, float height) {
    const View<StackLayout> panel = AddColumn(parent).Named(std::string(name)).Size(width, height);
    // AddColumn has switched fitHeight on, so a panel with a fixed height must switch it off again
    // or its content would decide the height.
    panel->fitHeight = height == 0;
    panel->padding = Edges::All(kMargin);
    AddFace(panel, kPanel, kPanelRadius);
    return panel;
}

View<StackLayout> AddRow(View<> parent, float height) {
    const View<StackLayout> row = AddView<StackLayout>(parent, "Row", {400, height});
    row->direction = Direction::Row;
    row->alignment = kMiddleLeft;
    row->spacing = kGap;
    return row;
}

View<StackLayout> AddColumn(View<> parent, float width) {
    const View<StackLayout> column = AddView<StackLayout>(parent, "Column", {width, 0});
    column->spacing = kGap;
    column->stretch = true;
    column->fitHeight = true;
    return column;
}

View<> AddSpacer(View<> parent) { return AddView<UiRect>(parent, "Spacer", {}).Flex(); }

Dialog AddDialog(View<> parent, std::string_view name, std::string_view title, float width) {
    const View<Image> backdrop = AddBox(parent, kBackdrop, 0).Named(std::string(name)).Cover().Hidden();
    backdrop->catchesPointer = true;
    const View<StackLayout> body = AddPanel(backdrop, "Body", width);
    // The panel colour has an alpha of 0.9; a dialog's body is made opaque so that nothing shows
    // through behind its text.
    body.Owner().Get<Image>()->SetAlpha(1);
    body->spacing = kGap * 1.5f;
    AddHeading(body, title);
    return {backdrop, body};
}

View<Text> AddHeading(View<> parent, std::string_view text) {
    const View<Text> heading = AddLabel(parent, text, kTitle).Size(400, 56);
    heading->alignment = kTopLeft;
    AddBox(heading, kAccent, kFullyRound).Size(52, 5).At(kBottomLeft, {0, 4});
    return heading;
}

View<Text> AddLabel(View<> parent, std::string_view text, Font font, Color color) {
    const View<Text> label = AddView<Text>(parent, "Label", {200, font.size * 1.4f});
    label->font = font;
    label->color = color;
    label->alignment = kMiddleLeft;
    label->SetSource(text);
    return label;
}

View<Text> AddParagraph(View<> parent, std::string_view text) {
    const View<Text> paragraph = AddLabel(parent, text, kBody, kMuted);
    paragraph->wrap = true;
    paragraph->fit = TextFit::Height;
    return paragraph;
}

View<Image> AddIcon(View<> parent, std::string_view icon, float size, Color color) {
    const View<Image> image = AddBox(parent, color).Named("Icon").Size(size, size);
    image->sprite = Sprite::Icon(std::string(icon));
    return image;
}

Chip AddChip(View<> parent, std::string_view text, std::string_view icon, Color color) {
    const View<StackLayout> chip = AddRow(parent, 44).Named("Chip");
    chip->fitWidth = true;
    chip->spacing = 8;
    chip->padding = {icon.empty() ? 18.f : 12.f, 0, 18, 0};
    AddFace(chip, kPanel, kFullyRound)->catchesPointer = false;
    if (!icon.empty()) AddIcon(chip, icon, 26, color);
    // The given colour goes to the icon if there is one, and the text stays in ink. Without an
    // icon the text takes the colour.
    const View<Text> label = AddLabel(chip, text, kAction, icon.empty() ? color : kInk);
    label->fit = TextFit::Width;
    return {chip, label};
}

Ref<Text> AddLettering(Object& parent, std::string_view text, float metresHigh) {
    constexpr float kHeight = 80;
    const Ref<UiRect> rect = AddRect(parent, "Canvas");
    // The line is laid out 640 by 80 and then scaled so that 80 units become `metresHigh`. For 0.4
    // the scale is 0.005 and the line may be 3.2 metres wide. The scale is local, so these sizes
    // hold while the parent itself is unscaled.
    rect->SetSize({8 * kHeight, kHeight});
    rect->Owner().SetLocalScale(Vec3{metresHigh / kHeight});
    // The half turn makes the text face the way the parent does, so it is not mirrored to someone
    // in front.
    rect->Owner().SetLocalRotation(Euler(0, 180, 0));
    rect->Owner().Add<WorldCanvas>();
    const View<Text> label = AddLabel(rect, text, {60, FontWeight::Black, true}, theme::kAccent).Cover();
    label->alignment = kCenter;
    label->outlineWidth = 3;
    return label;
}

}  // namespace content
