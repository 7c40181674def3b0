#pragma once

#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/driver_controls.h"

namespace platform {

class DriveSounds;

/// The vehicle-physics kit's car. All that the garage tunes is in its `powertrain`, and takes effect at once.
class Hexel_VehicleController : public Component {
public:
    Ref<Drivetrain> powertrain;
    Ref<DriveSounds> soundManager;  ///< silent until its SesBaslat

    struct {
        bool ver = false;  ///< the player's input is read
    } input;
    struct {
        bool isMine = false;  ///< the player's steering is, too
    } steering;
    /// What the owner's driver does, as another player's copy hears it, while the player's input is not read. It stays
    /// in drive, so that a relayed brake never backs the copy away.
    DriverInputs relayed{.lever = 1};

    /// m/s, either way.
    float Speed() const { return std::abs(powertrain->ForwardSpeed()); }

private:
    void FixedUpdate() override;
};

/// Muffles the world while the camera is in the cabin.
class Hexel_CameraInsideVehicle : public Component {
public:
    bool isInsideVehicle = false;

    /// Applies the flag.
    void UpdateInside();

private:
    void OnDisable() override;

    bool muffling = false;
};

}  // namespace platform
