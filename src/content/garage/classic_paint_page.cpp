/*
 * Adds the "Classics" page, with a grid of indexed colours over one of brake caliper colours. A
 * classic swatch hands its index to both the ColorPickers and the `colorBulacak`, and a component
 * beside them rings the swatch that matches the picker's current index. A caliper swatch sends its
 * colour straight to the paint manager of the car on show.
 */
#include "content/garage/color_boards.h"
#include "content/garage/paint_pages.h"
#include "content/vehicles/palette.h"
#include "garage/hub/shown_car.h"
#include "paint/indexed_colors.h"
#include "paint/older/painters.h"

namespace content {
namespace {

using namespace theme;

constexpr CarView kClassicView{.bearing = -50, .pitch = 8, .distance = 1.2f, .focus{-0.15f, 0.38f, 0.1f}};
constexpr Vec2 kSwatchSize{74, 64};

/// Rings the button of the index that the car on show is marked with.
class MarksClassicColour : public Component {
public:
    Ref<ColorPickers> picker;
    std::vector<Ref<Object>> rings;

private:
    void LateUpdate() override {
        // Compared every frame, so the ring follows the index whoever changes it. An index outside
        // the list leaves every ring hidden.
        for (int id = 0; id < std::ssize(rings); ++id) rings[id]->SetActive(id == picker->colorId);
    }
};

View<GridLayout> AddSwatchGrid(View<> panel, std::string_view name, int count) {
    constexpr int kColumns = 4;
    // Rounds up to whole rows: 8 swatches take 2 rows and 9 take 3.
    const int rows = (count + kColumns - 1) / kColumns;
    // There is a gap between rows but none after the last, so two rows are 2 * 64 and one gap
    // high.
    const View<GridLayout> grid = AddView<GridLayout>(panel, name, {0, rows * (kSwatchSize.y + kGap) - kGap});
    grid->cellSize = kSwatchSize;
    grid->spacing = kGap;
    grid->columns = kColumns;
    return grid;
}

void AddClassicColours(View<> panel) {
    const View<GridLayout> grid = AddSwatchGrid(panel, "Classic colours", 8);
    const Ref<ColorPickers> picker = grid.Owner().Add<ColorPickers>();
    picker->Colors = The<Palette>().classic;
    const Ref<colorBulacak> finder = grid.Owner().Add<colorBulacak>();
    const Ref<MarksClassicColour> marks = grid.Owner().Add<MarksClassicColour>();
    marks->picker = picker;
    // A colour's place in the palette is the index that is passed on, so reordering the palette
    // changes what an index stands for.
    for (int id = 0; id < std::ssize(picker->Colors); ++id) {
        const View<Button> swatch =
            AddSwatch(grid, picker->Colors[id], kSwatchSize, id == 0 ? "format_color_reset" : "")
                .Calls("SetColor", picker, &ColorPickers::SetColor, id)
                .OnClick([finder, id] { finder->click(id); });
        // Pushed in the order of the indices, as `MarksClassicColour` takes the position of a ring
        // for its index.
        marks->rings.push_back(AddHighlight(swatch).Hidden());
    }
}

void AddCaliperColours(View<> panel) {
    AddLabel(panel, "Brake calipers", kCaption, kMuted).Height(40);
    const std::vector<Color>& colors = The<Palette>().calipers;
    const View<GridLayout> grid = AddSwatchGrid(panel, "Caliper colours", std::ssize(colors));
    for (int id = 0; id < std::ssize(colors); ++id)
        AddSwatch(grid, colors[id], kSwatchSize).Named(fmt::format("Paint({})", id)).OnClick([color = colors[id]] {
            // The handler holds its own copy of the colour, so it doesn't depend on the loop or on
            // later changes to the palette.
            TellShownCar(&Qelbo_VehicleUpgrade_PaintManager::Paint, color);
        });
}

}  // namespace

void AddClassicPaintPage(const Garage& garage) {
    const View<> page = AddCategory(garage, "Classics", "palette", kClassicView);
    const View<> panel = AddSidePanel(page, "Classic colours");
    AddClassicColours(panel);
    AddCaliperColours(panel);
    AddLabel(panel, "Saved as you pick.", kCaption, kMuted);
    // Done at each opening and not once while building, because another car may be on show by
    // then.
    WhenOpened(page, [] { TellShownCar(&Qelbo_VehicleUpgrade_PaintManager::Initialize); });
}

}  // namespace content
