#pragma once

#include "content/garage/customise_screen.h"

class Arac_Denetleyici;

namespace content {

/// The category of parts: a tile and a panel for each kind, and the purchase window.
void AddShopPages(const Garage& garage, Ref<Arac_Denetleyici> rules);
/// The buttons that open the trunk and the nearer front door of the car on show.
void AddLidButtons(const Garage& garage, View<> page);

}  // namespace content
