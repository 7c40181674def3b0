/*
 * Builds the "Tuning" category with separate pages for kit, Solvar and Hexel cars. Tables of Row
 * entries tie a figure in the data file to a control of the hub; AddRows turns them into sliders,
 * and AddEnds and AddButtons wrap those in front and rear tabs with reset and save buttons. The
 * page methods only assemble these pieces, and the hub's own methods do the resetting and saving.
 * Opening a tab or a whole-car panel also moves the camera. The callbacks hold their own copies of
 * the Garage, because the builder is gone once AddTuningPages returns.
 */
#include "content/garage/tuning_pages.h"

#include "content/garage/paint_pages.h"
#include "content/screens/fields.h"
#include "garage/hub/hub.h"
#include "garage/showroom/showroom.h"
#include "platform/core/data_file.h"
#include "tuning/stance.h"
#include "tuning/wheels.h"

namespace content {
namespace {

using namespace theme;

constexpr CarView kFrontView{.bearing = -33, .pitch = 3, .distance = 1.2f, .focus{0, 0.38f, 0.08f}};
// Mirrors the front view about a bearing of -90: -90 + 57 = -33 and -90 - 57 = -147, with the
// focus shifted the other way along z. Change the two together to keep them symmetrical.
constexpr CarView kRearView{.bearing = -147, .pitch = 3, .distance = 1.2f, .focus{0, 0.38f, -0.08f}};
constexpr CarView kWholeView{.bearing = 34, .pitch = 8, .distance = 1.35f, .focus{0, 0.42f, 0.08f}};
constexpr float kCrowdedSpacing = -9;  ///< seven rows fit only when each starts in the slack under the one above

/// A slider of a page.
struct Row {
    std::string_view figure;  ///< its entry in data/tuning.toml
    // A pointer to member, so one table can name any control and AddRows can apply it to the hub.
    TuningControl TuningWidgets::*control;
    // Becomes the slider's object name; the macros take it from the control or, for kit rows, from
    // the handler.
    const char* name;
    void (Main::*handler)(float) = nullptr;  ///< none where the car listens by itself
};
using Rows = std::initializer_list<Row>;
using Action = std::pair<const char*, void (Main::*)()>;

// Turns the member's name into the slider's name as well, so renaming the member also renames the
// object. The handler stays null.
#define ROW(figure, control) \
    Row { figure, &Main::control, #control }
// Here the slider is named after the handler instead of the control, and AddRows passes that name
// and the function to Sets together.
#define KIT_ROW(figure, control, handler) \
    Row { figure, &Main::control, #handler, &Main::handler }
#define ACTION(operation) \
    Action { #operation, &Main::operation }

class PageBuilder {
public:
    // The category is created here, before any page method runs, because those methods add their
    // pages to it.
    explicit PageBuilder(const Garage& garage)
        : garage(garage), page(AddCategory(garage, "Tuning", "tune", kFrontView)) {}

    void AddKitCarPage();
    void AddSolvarPage();
    void AddHexelPage();

private:
    View<> AddRows(View<> parent, Rows rows);
    /// Two tabs of rows, each of which brings the camera round to its end of the car.
    std::pair<View<>, View<>> AddEnds(View<> panel, Rows front, Rows rear);
    /// Gives the reset button.
    View<Button> AddButtons(View<> parent, Action reset, Action save);
    View<> AddWholeCarPanel(View<> parent, std::string_view title);

    View<> AddWheelsPanel(View<> parent);
    View<> AddTyresPanel(View<> parent);
    View<> AddAxlesPanel(View<> parent);
    View<> AddGearsPanel(View<> parent);
    View<> AddDifferentialsPanel(View<> parent);
    View<> AddBalancePanel(View<> parent);

    const Garage garage;
    const View<> page;
    const DataNode figures = DataNode::Load("tuning.toml");
};

View<> PageBuilder::AddRows(View<> parent, Rows rows) {
    const View<StackLayout> column = AddColumn(parent);
    // The seven gear rows get the tight spacing of -9, while the four tyre rows still get 4.
    column->spacing = rows.size() > 4 ? kCrowdedSpacing : 4;
    for (const Row& row : rows) {
        const DataNode figure = figures[row.figure];
        // A missing entry becomes -1, which marks a row whose value text is handed to the hub's
        // control below.
        const int decimals = figure["decimals"].IntOr(-1);
        const SliderRow widgets = AddSliderRow(column, figure["caption"].String(), 0, 1, 0, decimals);
        // Unary * binds tighter than .*, so this reads as (*garage.hub).*(row.control). It must be
        // a reference, since the assignments below have to reach the hub's own control.
        TuningControl& control = *garage.hub.*row.control;
        control.slider = widgets.slider.Named(row.name);
        if (decimals < 0) control.text = widgets.value;
        // Range and shares are optional in the data file; without them the control keeps the
        // values it already has. Several rows share an entry: "height" feeds six sliders over the
        // three pages, so editing it affects them all.
        if (figure["range"]) control.range = figure["range"].Vector2();
        if (figure["shares"]) control.shares = figure["shares"].Vector2();
        if (row.handler) widgets.slider.Sets(row.name, garage.hub, row.handler);
    }
    return column;
}

std::pair<View<>, View<>> PageBuilder::AddEnds(View<> panel, Rows front, Rows rear) {
    // Created before the tabs' contents so that the bar comes first in the panel, although AddTabs
    // can fill it only once both columns exist.
    const View<> bar = AddColumn(panel);
    const View<> frontTab = AddRows(panel, front), rearTab = AddRows(panel, rear);
    AddTabs(bar, {{"Front", frontTab}, {"Rear", rearTab}});
    WhenOpened(frontTab, [garage = garage] { ShowCarFrom(garage, kFrontView); });
    WhenOpened(rearTab, [garage = garage] { ShowCarFrom(garage, kRearView); });
    return {frontTab, rearTab};
}

View<Button> PageBuilder::AddButtons(View<> parent, Action reset, Action save) {
    const View<> row = AddRow(parent);
    const View<Button> resetButton = AddButton(row, "Reset", "replay").Flex();
    // Both buttons pass through ConfirmSaving with the category's page, so a new action added here
    // should do the same.
    ConfirmSaving(resetButton.Calls(reset.first, garage.hub, reset.second), page);
    ConfirmSaving(AddButton(row, "Save", "check", Look::Primary).Flex().Calls(save.first, garage.hub, save.second),
                  page);
    return resetButton;
}

View<> PageBuilder::AddWholeCarPanel(View<> parent, std::string_view title) {
    const View<> panel = AddSidePanel(parent, title);
    // These panels have no front and rear tabs to steer the camera, so opening the panel itself
    // brings the whole car into view.
    WhenOpened(panel, [garage = garage] { ShowCarFrom(garage, kWholeView); });
    return panel;
}

void PageBuilder::AddKitCarPage() {
    const View<> panel = AddSidePanel(AddPage(page, "Kit car tuning").Hidden(), "Stance");
    // Kit rows carry handlers that Sets connects to the hub; the Solvar and Hexel rows have none.
    AddEnds(panel,
            {KIT_ROW("height", kitFrontDistance, Vekrin_FrontDistance),
             KIT_ROW("kit_camber", kitFrontCamber, Vekrin_FrontCamber),
             KIT_ROW("kit_offset", kitFrontOffset, Vekrin_FrontOffset),
             KIT_ROW("kit_scale", kitFrontScale, Vekrin_FrontWheelScale)},
            {KIT_ROW("height", kitRearDistance, Vekrin_RearDistance),
             KIT_ROW("kit_camber", kitRearCamber, Vekrin_RearCamber),
             KIT_ROW("kit_offset", kitRearOffset, Vekrin_RearOffset),
             KIT_ROW("kit_scale", kitRearScale, Vekrin_RearWheelScale)});
    AddButtons(panel, ACTION(ResetStance), ACTION(SaveVekrin_Suspansion));
}

void PageBuilder::AddSolvarPage() {
    const View<> panel = AddSidePanel(AddPage(page, "Solvar tuning").Hidden(), "Stance");
    // This page has a component of its own on the panel, in place of handlers on its rows.
    panel.Owner().Add<SuspansionSetting>();
    AddEnds(
        panel,
        {ROW("height", frontSuspansion_Slider), ROW("camber", frontCamber_Slider), ROW("offset", frontOffset_Slider)},
        {ROW("height", rearSuspansion_Slider), ROW("camber", rearSCamber_Slider), ROW("offset", rearOffset_Slider)});
    AddButtons(panel, ACTION(ResetStance), ACTION(SaveSolvar_Suspan));
}

View<> PageBuilder::AddWheelsPanel(View<> parent) {
    const View<> panel = AddSidePanel(parent, "Stance");
    AddEnds(panel, {ROW("height", distanceS), ROW("camber", camberS), ROW("mass", massS)},
            {ROW("height", reardistance), ROW("camber", reardcamber), ROW("mass", reardmass)});
    // The tyres panel uses the same two operations, so a change to ResetWheel or SaveWheel affects
    // both tabs.
    AddButtons(panel, ACTION(ResetWheel), ACTION(SaveWheel));
    return panel;
}

View<> PageBuilder::AddTyresPanel(View<> parent) {
    const View<> panel = AddSidePanel(parent, "Tyres");
    AddEnds(panel,
            {ROW("long_stiffness", lonStiffS), ROW("long_grip", lonGripS), ROW("side_stiffness", laterStiffS),
             ROW("side_grip", laterGripS)},
            {ROW("long_stiffness", reardlonStiff), ROW("long_grip", reardlonGrip),
             ROW("side_stiffness", reardlaterStiff), ROW("side_grip", reardlaterGrip)});
    AddButtons(panel, ACTION(ResetWheel), ACTION(SaveWheel));
    return panel;
}

View<> PageBuilder::AddAxlesPanel(View<> parent) {
    const View<> panel = AddSidePanel(parent, "Axles");
    const auto [front, rear] =
        AddEnds(panel, {ROW("anti_roll", frontAnti), ROW("toe", frontToe), ROW("caster", frontCaster)},
                {ROW("anti_roll", rearAnti), ROW("toe", rearToe), ROW("caster", rearCaster)});
    const View<Toggle> toggle = AddToggle(front, "Ackermann").Named("ackerman");
    garage.hub->ackerman = toggle;
    garage.hub->ackermanText = AddLabel(toggle, "", kCaption, kAccent).Size(100, 28).At(kMiddleRight, {-76, 0});
    garage.hub->ackermanText->alignment = kMiddleRight;
    // The buttons go inside each tab and not below both, because each axle has its own reset.
    // Saving is one shared operation, which the differentials panel calls too.
    AddButtons(front, ACTION(FrontAxle_Reset), ACTION(saveDifferantials));
    AddButtons(rear, ACTION(RearAxle_Reset), ACTION(saveDifferantials));
    return panel;
}

View<> PageBuilder::AddGearsPanel(View<> parent) {
    const View<> panel = AddWholeCarPanel(parent, "Gears");
    // Gear numbers and member names are two apart: gear1 drives _3ratio and gear6 drives _8ratio.
    // Keep that offset when editing the table.
    AddRows(panel, {ROW("final_drive", final), ROW("gear1", _3ratio), ROW("gear2", _4ratio), ROW("gear3", _5ratio),
                    ROW("gear4", _6ratio), ROW("gear5", _7ratio), ROW("gear6", _8ratio)});
    AddButtons(panel, ACTION(resetRatio), ACTION(saveRatio));
    return panel;
}

View<> PageBuilder::AddDifferentialsPanel(View<> parent) {
    const View<> panel = AddWholeCarPanel(parent, "Differentials");
    AddRows(panel, {ROW("torque_split", biasAb), ROW("slip_torque", slipTork), ROW("coast_stiffness", coastStiff)});
    AddButtons(panel, ACTION(Power_Reset), ACTION(saveDifferantials));
    return panel;
}

View<> PageBuilder::AddBalancePanel(View<> parent) {
    const View<> panel = AddWholeCarPanel(parent, "Balance");
    AddBalanceBoard(garage, panel);
    // AddButtons returns the reset button, so CenterAktif is attached to reset alone and not to
    // save.
    AddButtons(panel, ACTION(resetCenter), ACTION(SaveCenter)).OnClick([hub = garage.hub] { hub->CenterAktif(); });
    return panel;
}

void PageBuilder::AddHexelPage() {
    const View<> parent = AddPage(page, "Hexel tuning").Hidden();
    // A braced list is evaluated from left to right, so the panels are built in tab order, and
    // before the bar itself.
    const View<> bar = AddTabs(parent, {{"Stance", AddWheelsPanel(parent)},
                                        {"Tyres", AddTyresPanel(parent)},
                                        {"Axles", AddAxlesPanel(parent)},
                                        {"Gears", AddGearsPanel(parent)},
                                        {"Diffs", AddDifferentialsPanel(parent)},
                                        {"Balance", AddBalancePanel(parent)}});
    bar.Width(680).At(kBottomCenter, kUnderTheCar);
}

}  // namespace

void AddTuningPages(const Garage& garage) {
    PageBuilder builder(garage);
    builder.AddKitCarPage();
    builder.AddSolvarPage();
    builder.AddHexelPage();
    // The lookup needs the builder to have run first, since its constructor adds the category
    // under this name.
    const Ref<Object> tile = garage.showroom->customizeMenu->Find("Tuning");
    // On each car shown, the tile appears only if that car has a Tuner. The tile is also passed as
    // the subscription's first argument, and the callback keeps its own reference to it.
    garage.showroom->CarShown.Subscribe(tile.Get(), [tile](Object& car) { tile->SetActive(bool(car.Get<Tuner>())); });
}

}  // namespace content
