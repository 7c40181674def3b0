/*
 * Makes the game's buttons in three shapes: with text, with an icon alone, and as a tile with the
 * icon over the text. The Add functions create a button that clicks audibly, then give it its
 * look; the Dress functions give the look alone, for a button made elsewhere. A component keeps
 * icon and text centred as a pair.
 */
#include "content/screens/buttons.h"

#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"

namespace content {

using namespace theme;

namespace {

Color FaceOf(Look look) { return look == Look::Primary ? kAccent : look == Look::Danger ? kDanger : kRaised; }
Color InkOf(Look look) { return look == Look::Primary ? kOnAccent : kInk; }

/// Keeps a button's icon and text centred together, and shrinks a text that would not fit.
class Caption : public UiElement {
public:
    Ref<Text> label;
    Ref<UiRect> icon;

private:
    // Works from the text's current extent, so a changed text is centred again. With an icon 28
    // wide, lead is 36; for a text 100 wide the icon goes to -54 and covers -68 to -40, and the
    // text covers -32 to 68, so the pair is centred.
    void LateUpdate() override {
        constexpr float kSide = 14;
        const float lead = icon->Size().x + 8;
        label->GetRect().SetMargins({kSide + lead, 0, kSide, 0});
        icon->SetAnchoredPosition({(icon->Size().x - lead - label->Extent().x) / 2, 0});
    }
};

View<Button> AddClicking(View<> parent, std::string_view name, Vec2 size) {
    const View<Button> button = AddView<Button>(parent, name, size);
    button->onClick.Subscribe(&button->Owner(), [] { PlayClip(Clip("ui_click")); });
    return button;
}

}  // namespace

void DressButton(View<> button, std::string_view text, std::string_view icon, Look look) {
    AddFace(button, FaceOf(look), kControlRadius);
    const View<Text> label = AddLabel(button, text, kAction, InkOf(look)).Cover(Edges::Sides(14, 0));
    label->alignment = kCenter;
    // Without an icon the label keeps its even margins and needs no Caption, which reads the
    // icon's size.
    if (icon.empty()) return;
    const Ref<Caption> caption = button.Owner().Add<Caption>();
    caption->label = label;
    caption->icon = &AddIcon(button, icon, 28, InkOf(look)).GetRect();
}

void DressIconButton(View<> button, std::string_view icon, Look look) {
    AddFace(button, FaceOf(look), kFullyRound);
    UiRect& image = AddIcon(button, icon, 0, InkOf(look)).GetRect();
    // The anchors size the icon, not the 0 above: it fills the middle 56 % of the button at any
    // size.
    image.SetAnchors(Vec2{0.22f}, Vec2{0.78f});
}

View<Button> AddButton(View<> parent, std::string_view text, std::string_view icon, Look look) {
    const View<Button> button = AddClicking(parent, text, {220, kTouch});
    DressButton(button, text, icon, look);
    return button;
}

View<Button> AddIconButton(View<> parent, std::string_view icon, Look look, float size) {
    const View<Button> button = AddClicking(parent, icon, Vec2{size});
    DressIconButton(button, icon, look);
    return button;
}

View<Button> AddTile(View<> parent, std::string_view text, std::string_view icon, Vec2 size) {
    const View<Button> tile = AddClicking(parent, text, size);
    AddFace(tile, kRaised, kControlRadius);
    // On a tile 100 high the icon covers 15 to 59 from the top and the label starts at 64, so the
    // two never overlap.
    AddIcon(tile, icon, size.y * 0.44f, kAccent).At(kCenter, {0, size.y * 0.13f});
    const View<Text> label = AddLabel(tile, text, kCaption).Cover({8, size.y * 0.64f, 8, 8});
    label->alignment = kCenter;
    return tile;
}

}  // namespace content
