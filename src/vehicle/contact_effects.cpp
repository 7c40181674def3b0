/*
 * Tells sliding contacts from resting ones and spaces out repeated effects by a clock that the
 * caller supplies.
 */
#include "vehicle/contact_effects.h"

#include "platform/physics/rigidbody.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {

bool IsScraping(const VehicleControllers& vehicle, const Collision& collision) {
    constexpr float kSlowestVehicle = 1, kSlowestBetweenBodies = 5;  // m/s
    if (vehicle.CurrentSpeed < kSlowestVehicle) return false;
    return !collision.rigidbody ||
           Distance(vehicle.RB->velocity, collision.rigidbody->velocity) > kSlowestBetweenBodies;
}

// The first call succeeds, as `last` starts at minus infinity. A refused call does not extend the
// wait.
bool Cooldown::Take(double now, float interval) {
    if (now - last < interval) return false;
    last = now;
    return true;
}

}  // namespace Torvik
