#pragma once

#include <string_view>

#include "platform/prelude.h"

namespace Torvik {
class CarController;
class CarSFX;
class VehicleSFX;
}  // namespace Torvik

namespace content {

/// Gives a kit car, whose engine is already configured, all of its sounds. `engineType` is for EngineSoundOf.
Ref<Torvik::CarSFX> AddCarSounds(Torvik::CarController& car, std::string_view engineType);
/// Tyres, suspension, hits and scraping, for a kit vehicle without an engine.
Ref<Torvik::VehicleSFX> AddTrailerSounds(Object& trailer);

}  // namespace content
