/*
 * Builds the motorbike's touch panel by adding a table of buttons to the touch page of a car's
 * panel. Each press looks up the player's motorbike afresh, does nothing if there is none, and
 * otherwise passes the display and the bike to the button's function.
 */
#include "content/controls/bike_controls.h"

#include "content/controls/touch_art.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_scene_manager.h"
#include "world/hud/driving_hud.h"
#include "world/motorbike/bike_control.h"

namespace content {
namespace {

struct BikeButton {
    const char* name;
    const char* icon;
    // A plain function pointer, so that the table can be constexpr; its lambdas therefore can't
    // capture.
    void (*act)(BikeCamera&, BikeControl&);
};

/// In two rows, left of the column of the car's buttons. The rider's poses go through the display, which is bound
/// to the player's motorbike.
constexpr BikeButton kBikeButtons[] = {
    {"ShiftUp", "add", [](BikeCamera&, BikeControl& bike) { bike.ShiftUp(); }},
    {"ShiftDown", "remove",
     [](BikeCamera&, BikeControl& bike) { bike.Owner().Get<ICommandedVehicle>()->Obey(DriverCommand::PrevGear); }},
    {"BikeYat", "airline_seat_flat", [](BikeCamera& display, BikeControl& bike) { display.BikeYat(!bike.Yatss); }},
    {"BikeKurye", "inventory_2", [](BikeCamera& display, BikeControl&) { display.BikeKurye(); }},
};

void ActOnPlayersBike(const BikeButton& button, BikeCamera& display) {
    if (const Ref<BikeControl> bike = Solvar_SceneManager::Instance()->OnPlayerVehicle<BikeControl>())
        button.act(display, *bike);
}

}  // namespace

DrivePanel AddBikePanel(View<> parent, std::string_view name, Ref<BikeCamera> display) {
    constexpr float kPitch = theme::kTouch + 8;
    const DrivePanel panel = AddDrivePanel(parent, name);
    const View<> page = panel.buttons->Owner().Get<UiRect>();
    // Relies on the name in the car panel's table of commands.
    page.Owner().Find("Starter")->SetActive(false);
    for (int index = 0; const BikeButton& each : kBikeButtons) {
        // Buttons 0 and 1 stand at height 340, one and two pitches left of the margin; 2 and 3
        // stand one pitch higher.
        const Vec2 offset{-theme::kMargin - kPitch * (1 + index % 2), 340 + kPitch * (index / 2)};
        const View<Button> button = AddView<Button>(page, each.name, {}).At(kBottomRight, offset);
        // `each` refers to the static table, so the handler may keep the reference.
        DressTouchButton(button.OnClick([&each, display] { ActOnPlayersBike(each, *display); }), each.icon);
        ++index;
    }
    return panel;
}

}  // namespace content
