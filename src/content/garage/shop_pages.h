#pragma once

#include "content/garage/garage.h"

class Arac_Denetleyici;

namespace content {

/// The category of the parts shop. Gives the menu's rules, which govern its buttons already.
Ref<Arac_Denetleyici> AddShopPages(const Garage& garage);
/// Puts the other categories under the rules too, and applies them to each car that comes on show.
void ApplyMenuRules(const Garage& garage, Ref<Arac_Denetleyici> rules);

}  // namespace content
