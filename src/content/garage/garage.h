#pragma once

#include "content/screens/panels.h"

class Main;
class T_Money;
class VehicleSelect;
class sahnege;

namespace content {

inline constexpr std::string_view kGarageAddress = "Assets/Sahneler/Garage.vornu";

/// What the garage's screens are built around.
struct Garage {
    View<> canvas;
    View<> mainMenu;  ///< the page that the game opens on
    View<> topBar;    ///< a row at the top right, over every page
    Ref<Main> hub;
    Ref<T_Money> wallet;
    Ref<VehicleSelect> showroom;
    Ref<sahnege> menu;
};

/// Build scene 0.
void BuildGarage();

/// The strip of cars, and the card of the one on show with its buttons.
void AddShowroomScreen(const Garage& garage);
/// The choice of mode and map, with the tickets, and the buttons round the edge of the main menu.
void AddMenuScreen(const Garage& garage);
/// A dialog with a button that closes it.
Dialog AddClosableDialog(View<> parent, std::string_view name, std::string_view title, float width = 560);

}  // namespace content
