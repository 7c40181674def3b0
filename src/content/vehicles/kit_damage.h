#pragma once

#include "content/vehicles/body.h"

namespace Torvik {
class CarController;
}

namespace content {

/// The vehicle kit's lighting, over lamps that glow and break.
void AddKitLamps(Object& vehicle, const std::vector<BodyLamp>& lamps);
/// Lets a kit car, which has its wheels, dent, lose its glass, bumpers and panels, and wreck its engine.
void AddKitDamage(Torvik::CarController& car, const Body& body);
/// Keeps what rides along with a kit car but is not its body, such as the people and what floats over them, from
/// denting with it. Does nothing to a vehicle that does not dent.
void SpareFromDents(Object& vehicle, Ref<Object> object);

}  // namespace content
