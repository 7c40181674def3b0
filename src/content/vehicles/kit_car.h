#pragma once

#include "content/vehicles/catalogue.h"

namespace Torvik {
class CarController;
}

namespace content {

/// Makes a body a car of the vehicle kit: chassis, wheels, drivetrain, lamps, damage, sounds and effects.
Ref<Torvik::CarController> AssembleKitCar(const VehicleSpec& spec, const Body& body);

}  // namespace content
