/*
 * Drives the interface without a window and checks its layout, input, text and painting. Events go
 * through Input and take effect in the frame that follows, while layouts are settled on demand
 * before a position is read. The tests hang their views on one shared canvas; painting is checked
 * from the quads that the overlay emits, or from a bitmap.
 */
#include "content/screens/fields.h"
#include "content/screens/lists.h"
#include "platform/input/input.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/ui/painter.h"
#include "platform/ui/translations.h"
#include "support/engine_test.h"

using namespace content;

namespace {

class Interface : public EngineTest {
protected:
    // Runs a frame per event, so that a press and its release are never handled together.
    void Send(DeviceEvent event) {
        The<Input>().Push(std::move(event));
        RunFrames(1);
    }
    void Finger(int id, TouchPhase phase, Vec2 position) { Send(TouchEvent{id, phase, position}); }
    // A view just added or changed has no final rectangle until the layouts settle, so they do so
    // before it is read.
    static Vec2 Middle(View<> view) {
        SettleLayouts();
        return view->ScreenRect().Center();
    }
    void Tap(View<> view) {
        const Vec2 position = Middle(view);
        Finger(0, TouchPhase::Began, position);
        Finger(0, TouchPhase::Ended, position);
    }
    static QuadList Painted() {
        QuadList quads;
        The<Overlay>().paint(quads);
        return quads;
    }

    View<> canvas = AddCanvas("Canvas");
};

TEST_F(Interface, ADockedRectangleFollowsTheScreenAndItsObject) {
    const auto box = AddBox(canvas, kWhite).Size(100, 50).Dock(kTopRight, 10);
    The<Screen>().width = 3360;
    The<Screen>().height = 1440;
    RunFrames(1);
    // The canvas scale is 2 here: the margin of 10 becomes 20 and the box 200 by 100, so its right
    // edge is 3360 - 20 = 3340 and its left 3140.
    EXPECT_EQ(box.GetRect().ScreenRect(), (Rect{{3140, 1320}, {3340, 1420}}));
    EXPECT_TRUE(Near(box.Owner().Position(), {3340, 1420, 0}));
    box.Owner().SetLocalPosition(box.Owner().LocalPosition() - Vec3{5, 0, 0});
    // Moving the object 5 to the left must show in the rectangle too: -10 - 5 = -15, with y
    // untouched.
    EXPECT_EQ(box.GetRect().AnchoredPosition(), Vec2(-15, -10));
}

TEST_F(Interface, APanelFitsItsActiveChildren) {
    const auto panel = AddPanel(canvas, "Panel", 400);
    const auto first = AddButton(panel, "One");
    AddButton(panel, "Two");
    RunFrames(1);
    EXPECT_EQ(first.GetRect().Size().x, 400 - 2 * theme::kMargin);
    const float height = panel.GetRect().Size().y;
    first.Hidden();
    RunFrames(1);
    // A hidden child gives up its own height and one gap.
    EXPECT_EQ(panel.GetRect().Size().y, height - theme::kTouch - theme::kGap);
}

TEST_F(Interface, EachFingerClicksOnlyWhatItPressedAndCanReach) {
    int clicks = 0;
    // Left adds 1 and right adds 10, so the sum tells which button was clicked.
    const auto left = AddButton(canvas, "Left").Dock(kMiddleLeft).OnClick([&] { clicks += 1; });
    const auto right = AddButton(canvas, "Right").Dock(kMiddleRight).OnClick([&] { clicks += 10; });
    Finger(1, TouchPhase::Began, Middle(left));
    Finger(2, TouchPhase::Began, Middle(right));
    EXPECT_TRUE(left->IsHeld() && right->IsHeld() && IsPointerOverUi(1));
    // Finger 1 pressed left and lifts over right, which clicks neither. Finger 2 stays on right,
    // so the sum is 10.
    Finger(1, TouchPhase::Ended, Middle(right));
    Finger(2, TouchPhase::Ended, Middle(right));
    EXPECT_EQ(clicks, 10);

    left->interactable = false;
    Tap(left);
    // The dialog covers the canvas, so the tap on right must not reach it. Left is already out of
    // action.
    AddDialog(canvas, "Dialog", "Title").root.Owner().SetActive(true);
    Tap(right);
    EXPECT_EQ(clicks, 10);
}

TEST_F(Interface, DraggingAListFlingsItAndClicksNothing) {
    int clicks = 0;
    const auto list = AddScrollList(canvas);
    for (int i = 0; i < 30; ++i) AddButton(list.content, "Row").OnClick([&] { ++clicks; });
    const Vec2 start = Middle(list.view);
    Finger(0, TouchPhase::Began, start);
    Finger(0, TouchPhase::Moved, start + Vec2{0, 20});
    Finger(0, TouchPhase::Ended, start + Vec2{0, 40});
    Run(1);
    // The finger travelled 40, so anything beyond 80 comes from the fling after its release.
    EXPECT_GT(list.content.GetRect().AnchoredPosition().y, 80);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(IsOverUi(start - Vec2{0, 200}));

    const View<> last = list.content.Owner().Children().back()->Get<UiRect>();
    // The last row must be brought into view first, or the tap would land outside the list.
    list.view->ScrollIntoView(last.GetRect());
    Tap(last);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AFieldEditsWholeCharactersAndHoldsTheKeyboardWhileFocused) {
    const auto field = AddTextField(canvas, "Name", 4);
    Tap(field);
    // The stray byte and the line break are dropped, and the limit of 4 counts characters, not
    // bytes, so x no longer fits.
    Send(TextEvent{"ç\xff\n中ğüx"});
    EXPECT_EQ(field->GetText(), "ç中ğü");
    // The caret steps back over ü, so Backspace removes ğ, both bytes of it.
    Send(KeyEvent{Key::LeftArrow, true});
    Send(KeyEvent{Key::Backspace, true});
    EXPECT_EQ(field->GetText(), "ç中ü");
    EXPECT_TRUE(The<Input>().IsTyping());
    // Destroying a focused field must release the keyboard, or the game would go on treating keys
    // as typing.
    field.Owner().DestroyNow();
    EXPECT_FALSE(The<Input>().IsTyping());
}

TEST_F(Interface, RichTextDropsOnlyTheTagsItKnows) {
    const auto label = AddLabel(canvas, "");
    // Unknown values, an unopened closing tag and an empty size stay as written; escaped text
    // comes back unchanged. In the last case the bad bytes go, but the bracket after one of them
    // stays.
    for (const auto& [text, plain] : std::vector<std::pair<std::string, std::string>>{
             {"<color=yellow>a</color>: <b><size=30>b</size></b>", "a: b"},
             {"1 < 2 <color=no></b><size=>", "1 < 2 <color=no></b><size=>"},
             {EscapeRichText("<b>x<lt>"), "<b>x<lt>"},
             {"a\xc3(\xff", "a("}}) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), plain);
        EXPECT_LE(label->Extent().x, label.GetRect().Size().x + 0.1f);
    }
}

TEST_F(Interface, ALabelFollowsTheLocaleUntilItIsGivenAText) {
    const auto label = AddLabel(canvas, "Buy").Hidden();
    // Select takes the position in this list. English has no entries, so the source text itself is
    // shown.
    The<Translations>().SetLocales({{"tr", {{"Buy", "Satın al"}}}, {"en", {}}});
    The<Translations>().Select(0);
    EXPECT_EQ(label->GetText(), "Satın al");
    // Only the source is looked up; the suffix is appended as it is.
    label->SetSource("Buy", " 12");
    EXPECT_EQ(label->GetText(), "Satın al 12");
    The<Translations>().Select(1);
    EXPECT_EQ(label->GetText(), "Buy 12");
    // SetText cuts the tie to the source, so the next change of locale leaves the label alone.
    label->SetText("12");
    The<Translations>().Select(0);
    EXPECT_EQ(label->GetText(), "12");
}

TEST_F(Interface, AFillUncoversItsShareOfTheImage) {
    const auto image = AddBox(canvas, kWhite).Size(100, 100);
    image->sprite = Sprite::Of(Bitmap(2, 2, kWhite));
    // A quarter of the 100 by 100 box is a strip 25 wide for the straight fills and one quadrant
    // beside the top for the round ones. Upward starts at the bottom, where y is largest.
    image->fillAmount = 0.25f;
    // Pixels, y down, about the screen's centre.
    for (const auto& [fill, shown] : {std::pair{Fill::Rightward, Rect{{-50, -50}, {-25, 50}}},
                                      {Fill::Upward, {{-50, 25}, {50, 50}}},
                                      {Fill::Clockwise, {{0, -50}, {50, 0}}},
                                      {Fill::Anticlockwise, {{-50, -50}, {0, 0}}}}) {
        image->fill = fill;
        Bounds drawn;
        for (const QuadVertex& vertex : Painted().vertices)
            drawn.Encapsulate(Vec3{vertex.position - Vec2{640, 360}, 0});
        EXPECT_TRUE(Near(drawn.min, {shown.min, 0}, 0.01f));
        EXPECT_TRUE(Near(drawn.max, {shown.max, 0}, 0.01f));
    }
}

TEST(Painter, PaintsClockwiseFromTheTopWithStraightAlpha) {
    const Color red{1, 0, 0, 0.6f};
    const Bitmap picture = Painter(40, 40).MoveTo({20, 20}).Arc({20, 20}, 20, 0, 90).Fill(red).ToBitmap();
    // This pixel lies up and to the right of the centre, inside the quarter from 0 to 90 degrees;
    // its mirror image on the left stays clear. Premultiplied alpha would turn the red into 0.6.
    EXPECT_EQ(picture.At(28, 12), red);
    EXPECT_EQ(picture.At(12, 12).a, 0);
}

}  // namespace
