#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

struct DrivingAids;

enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

/// The car-controller kit's game-wide switches.
struct Solvar_Settings : Service {
    bool mobileControllerEnabled = IsMobilePlatform();
    MobileController mobileController = MobileController::TouchScreen;

    /// The names of the behaviour presets, by index.
    static std::vector<std::string> BehaviorNames();
    /// Chooses how every car of the kit behaves. An index that names no preset is ignored.
    void SetBehavior(int index);
    int BehaviorIndex() const { return behaviorIndex; }
    const DrivingAids& Behavior() const;

private:
    int behaviorIndex = 0;
};

/// The names of the vehicle templates, by car id. Each has the address "Nimbra Vehicles/" and its name.
struct Solvar_DemoVehicles : Service {
    std::vector<std::string> vehicles;
};

}  // namespace platform
