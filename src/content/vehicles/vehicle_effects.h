#pragma once

#include "platform/prelude.h"

namespace Torvik {
class CarController;
}

namespace content {

struct Body;

/// Gives a kit car its smoke, sparks, skid marks and flames, the shattering of its glass, and its cabin's needles.
/// Call it once the car has its damageable parts.
void AddCarEffects(Torvik::CarController& car, const Body& body);
/// Dust, skid marks and sparks, for a kit vehicle without an engine.
void AddTrailerEffects(Object& trailer, float tyreWidth);

}  // namespace content
