#pragma once

// The physical vehicle, whichever kit drives it.

#include "content/vehicles/catalogue.h"

namespace platform {
class Rigidbody;
class WheelCollider;
}  // namespace platform

namespace content {

/// The rigid body, with its weight where the model carries it, and the body's hulls.
Ref<Rigidbody> AddChassis(const VehicleSpec& spec, const Body& body);
/// A sprung wheel and its tyre, on a new child of the root that stands at the wheel's centre at rest.
Ref<WheelCollider> AddWheelCollider(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel);
/// The kilograms that rest on a wheel.
float LoadOn(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel);
/// N m at full pedal. The front brakes do more, since the weight moves there.
float BrakeTorqueOf(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel);

}  // namespace content
