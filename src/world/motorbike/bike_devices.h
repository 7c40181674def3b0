#pragma once

#include "platform/kits/driver_controls.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
class Solvar_CarControllerV3;
}  // namespace platform
class BikeControl;

/// Beside BikeControl: writes the player's keys, gamepad and touch into its input fields. It writes only what has
/// changed, so the HUD and the network may write the same fields.
class BikeDevices : public Component, public ICommandedVehicle {
public:
    Ref<AudioSource> horn;

    void Obey(DriverCommand command) override;

private:
    void Awake() override;
    void Update() override;

    Ref<BikeControl> bike;
    Ref<Solvar_CarControllerV3> switches;  ///< which the lamps follow
    DriverInputs last;
};
