#pragma once

#include "platform/kits/driver_controls.h"
#include "platform/prelude.h"

class BikeControl;

/// Beside BikeControl: writes the player's keys, gamepad and touch into its input fields. It writes only what has
/// changed, so the HUD and the network may write the same fields.
class BikeDevices : public Component, public ICommandedVehicle {
public:
    void Obey(DriverCommand command) override;

private:
    void Awake() override;
    void Update() override;

    Ref<BikeControl> bike;
    DriverInputs last;
};
