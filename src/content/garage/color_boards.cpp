/*
 * Builds the parts that the garage's colour pickers share: the two draggable areas, the rows of
 * swatches and the readout. `AddColorBoard` makes the areas first and then the swatches below
 * them, and returns the board, which `AddColorReadout` can then add to.
 */
#include "content/garage/color_boards.h"

namespace content {
namespace {

using namespace theme;

constexpr float kAreaHeight = 120, kSwatchGap = 6;
constexpr int kSwatchesInARow = 5;

View<ColorArea> AddArea(View<> board, std::string_view name, float width, Vec2 knobSize) {
    const View<Image> picture = AddView<Image>(board, name, {width, kAreaHeight});
    const View<ColorArea> area = picture.Owner().Add<ColorArea>();
    const View<Image> knob = AddBox(area, kBackdrop, kFullyRound).Size(knobSize.x, knobSize.y).Named("Knob");
    AddBox(knob, kWhite, kFullyRound).Cover(Edges::All(2))->strokeWidth = 3;
    area->knob = &knob.GetRect();
    return area;
}

}  // namespace

View<Button> AddSwatch(View<> parent, Color color, Vec2 size, std::string_view icon) {
    const View<Button> swatch = AddView<Button>(parent, "Swatch", size);
    // With an icon the colour isn't drawn at all, though a caller may still hand it on when the
    // swatch is clicked.
    if (!icon.empty()) {
        AddFace(swatch, kRaised, 10);
        AddIcon(swatch, icon, size.y * 0.6f);
        return swatch;
    }
    // Transparency is shown as a mix with a pale blue-grey: an alpha of 0.5 is halfway to the full
    // colour, and 0 is the pale tone alone.
    AddFace(swatch, Lerp(Color::Hex(0xC9D6E6), color.WithAlpha(1), color.a), 10);
    return swatch;
}

ColorBoard AddColorBoard(View<> panel, const std::vector<Color>& swatches, std::function<void(Color)> pick) {
    const View<StackLayout> column = AddColumn(panel).Named("Colours");
    column->spacing = kSwatchGap;
    const View<StackLayout> areas = AddRow(column, kAreaHeight);
    areas->spacing = kSwatchGap;
    // The square has no width of its own and flexes into what the strip of hues leaves.
    const ColorBoard board{column, AddArea(areas, "SaturationValue", 0, {26, 26}).Flex(),
                           AddArea(areas, "Hue", kTouch, {kTouch + 10, 18})};
    // Only a starting value: index 0 already begins a new row, so no swatch lands beside the
    // areas.
    View<StackLayout> row = areas;
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // Twelve swatches make rows of 5, 5 and 2. As they flex, the two in the last row come out
        // wider.
        if (i % kSwatchesInARow == 0) {
            row = AddRow(column).Named("Swatches");
            row->spacing = kSwatchGap;
        }
        AddSwatch(row, swatches[i], {0, kTouch}, i == 0 ? "format_color_reset" : "")
            .Flex()
            .Named(fmt::format("Swatch({})", i))
            .OnClick([pick, color = swatches[i]] { pick(color); });
    }
    return board;
}

void AddColorReadout(const ColorBoard& board) {
    AddBox(board.hues->knob, kWhite, kFullyRound).Cover(Edges::All(5)).Named("Image");
    AddBox(board.root, kWhite, kFullyRound).Size(30, 30).At(kTopRight, {0, 62}).Named("Result");
    // Ends 38 in from the right edge, which leaves 8 between the digits and the sample of 30.
    const View<Text> digits = AddLabel(board.root, "", kCaption, kMuted).Size(100, 30).At(kTopRight, {-38, 62});
    digits.Named("HEX CODE")->alignment = kMiddleRight;
}

}  // namespace content
