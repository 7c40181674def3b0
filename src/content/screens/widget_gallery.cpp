/*
 * Builds one canvas that shows the widgets side by side, for looking at and trying out. A round
 * button on the canvas switches the page of widgets on and off, and the Drive button on that page
 * opens a dialog. The handlers capture views and references by value, because they run long after
 * the building functions have returned.
 */
#include "content/screens/widget_gallery.h"

#include "content/screens/fields.h"
#include "content/screens/lists.h"

namespace content {
namespace {

void AddSettings(View<> page) {
    const auto panel = AddPanel(page, "Settings", 430).Dock(kTopLeft);
    AddHeading(panel, "Settings");
    // These tabs have no page, so AddTabs only makes the toggles and subscribes nothing.
    AddTabs(panel, {{"Graphics"}, {"Sound"}, {"Controls"}});
    AddToggle(panel, "Reflections", true);
    AddToggle(panel, "Frame counter");
    AddSliderRow(panel, "Opacity", 0, 1, 0.65f);
    AddStepper(panel, "Shadows").value->SetText("İyi Oldu");
    AddDropdown(panel, {"Türkçe", "العربية", "中文", "English"}).Named("Language");
    AddTextField(panel, "Your name", 16).Named("Nickname");
    AddParagraph(panel, "<color=yellow>Çağrı</color>: <b>مرحبا بالعالم</b> 你好，世界");
    AddProgressBar(panel)->SetValue(0.4f);
}

void AddParts(View<> page) {
    const auto panel = AddPanel(page, "Parts", 480, 400).At(kTopRight, {-theme::kMargin, -92});
    AddHeading(panel, "Workshop");
    const auto grid = AddScrollGrid(panel);
    // The panel has a fixed height, so there is room to share: 400 less 48 of padding, 56 of
    // heading and 12 of gap leaves 284. Three tiles of 132 fit across, and ten tiles make four
    // rows, 484 high, so the grid scrolls.
    grid.view.Flex();
    for (const auto& [text, icon] : {std::pair{"Paint", "format_paint"},
                                     {"Rims", "album"},
                                     {"Tuning", "tune"},
                                     {"Lights", "highlight"},
                                     {"Seats", "event_seat"},
                                     {"Gauges", "speed"},
                                     {"Speakers", "speaker"},
                                     {"Plates", "pin"},
                                     {"Body", "directions_car"},
                                     {"Driver", "person"}})
        AddTile(grid.content, text, icon);
    // The result of Find is used at once, so a tile named "Rims" has to exist.
    AddHighlight(grid.content.Owner().Find("Rims")->Get<UiRect>());
}

Ref<Object> AddQuestion(View<> page) {
    const Dialog dialog = AddDialog(page, "Question", "Buy this part?");
    AddParagraph(dialog.body, "It is fitted at once, and stays yours for this car whichever part you choose later.");
    const auto answers = AddRow(dialog.body);
    AddButton(answers, "Cancel", "close").Flex().OnClick([root = dialog.root] { root.Hidden(); });
    AddButton(answers, "Buy", "shopping_cart", Look::Primary).Flex().OnClick([root = dialog.root] { root.Hidden(); });
    return dialog.root;
}

}  // namespace

void BuildWidgetGallery() {
    const View<> canvas = AddCanvas("Widget gallery");
    const View<> page = AddPage(canvas, "Widgets").Hidden();
    AddSettings(page);
    AddParts(page);
    // The round button reaches 24 + 60 = 84 in from the right edge, so 96 leaves a gap of 12
    // beside it.
    AddChip(page, "12,500", "paid").root.At(kTopRight, {-96, -30});
    const auto actions = AddRow(page).Width(700).Dock(kBottomRight);
    // It hangs on the canvas, not on the page, or it would vanish with the page and could not
    // bring it back.
    AddIconButton(canvas, "widgets").Named("ShowWidgets").Dock(kTopRight).OnClick([page] {
        page.Owner().SetActive(!page.Owner().ActiveSelf());
    });
    // This has to come before the Drive button, whose handler captures it.
    const Ref<Object> question = AddQuestion(canvas);
    AddButton(actions, "Locked", "lock").Flex()->interactable = false;
    AddButton(actions, "Leave", "logout", Look::Danger).Flex();
    AddButton(actions, "Drive", "play_arrow", Look::Primary).Flex().OnClick([question] { question->SetActive(true); });
}

}  // namespace content
