#pragma once

namespace content {

struct Garage;

/// The strip of languages over the main menu, open at the first start, and the button that shows it later.
void AddLanguageChoice(const Garage& garage);
/// The version check with its warning, and the push messages.
void AddOutsideServices(const Garage& garage);

}  // namespace content
