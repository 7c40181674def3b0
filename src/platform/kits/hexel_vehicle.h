#pragma once

#include "platform/kits/drive/drivetrain.h"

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
