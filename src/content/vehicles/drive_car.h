#pragma once

// The two kinds of car that run on the shared drivetrain.

#include "content/vehicles/catalogue.h"

namespace platform {
class Drivetrain;
class DriveSounds;
}  // namespace platform

namespace content {

/// Makes a body, whose root carries its Solvar_CarControllerV3 and Solvar_NimbraNetwork, a car of kind `Vehicle`.
void AssembleSolvarCar(const VehicleSpec& spec, const Body& body);
/// The same for kind `hexel_car`.
void AssembleHexelCar(const VehicleSpec& spec, const Body& body);

/// The lamps, gauges, smoke and skid marks.
void AddDriveLooks(Drivetrain& drivetrain, const Body& body);
Ref<DriveSounds> AddDriveSounds(Drivetrain& drivetrain, std::string_view engineType);
/// Makes the lamps follow the switches of the root's Solvar_CarControllerV3.
void AddSwitchedLamps(const Body& body);

}  // namespace content
