#pragma once

#include "content/vehicles/body.h"

namespace platform {
class WheelCollider;
}
namespace Torvik {
class Wheel;
}

namespace content {

/// Makes a wheel collider a wheel of the vehicle kit, which takes over the model's objects and can lose them.
Ref<Torvik::Wheel> AddKitWheel(WheelCollider& collider, const BodyWheel& model);

}  // namespace content
