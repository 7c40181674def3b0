#pragma once

#include "platform/prelude.h"

namespace Torvik {

class VehicleControllers;

/// Pushes a vehicle at this point, harder the faster it goes.
class AerodynamicForce : public Component {
public:
    float MaxForvardForce = 0;  ///< newtons at MaxSpeed, along the nose whichever way the body moves
    float MaxUpForce = -1000;   ///< newtons at MaxSpeed; negative is downforce
    float MaxSpeed = 100;       ///< m/s

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<VehicleControllers> Vehicle;
};

}  // namespace Torvik
