/*
 * Scales a push in this object's own axes by speed and applies it at the object's position: at 50
 * of 100 m/s, a MaxUpForce of -1000 presses down with 500 N.
 */
#include "vehicle/aerodynamic_force.h"

#include "platform/physics/rigidbody.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {

void AerodynamicForce::Start() {
    Vehicle = Owner().GetInParent<VehicleControllers>();
    if (Vehicle) return;
    LogError("VehicleController not found");
    SetEnabled(false);
    Destroy();
}

void AerodynamicForce::FixedUpdate() {
    if (!Vehicle->RB) return;
    const Vec3 force = Owner().TransformDirection({0, MaxUpForce, MaxForvardForce});
    Vehicle->RB->AddForceAtPosition(force * InverseLerp(0, MaxSpeed, Vehicle->CurrentSpeed), Owner().Position());
}

}  // namespace Torvik
