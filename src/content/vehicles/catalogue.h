#pragma once

#include <string>
#include <vector>

#include "content/vehicles/body.h"

namespace platform {
class DataNode;
}

namespace content {

/// Which kit drives a vehicle. They are named after the flags on it.
enum class VehicleKind { isVekrin, Vehicle, hexel_car, bike };
enum class Drive { Front, Rear, All };
enum class Delivery { None, Truck, Tractor, LongTruck, Van, ClosedVan, OtherTruck };

struct EngineSpec {
    std::string sound;  ///< for EngineSoundOf
    float torque = 0;   ///< N m at the peak
    float idle = 0;     ///< rpm
    float redline = 0;
    bool turbo = false;
    bool boost = false;
    std::vector<Vec2> curve;  ///< share of the torque over the share of the redline
};

struct GearboxSpec {
    std::vector<float> gears;
    float finalRatio = 0;
    float reverse = 0;
    float shiftTime = 0;
};

struct SuspensionSpec {
    float travel = 0;     ///< metres
    float frequency = 0;  ///< of the bounce, Hz
    float damping = 0;    ///< as a share of critical
    float antiRoll = 0;   ///< the bars' stiffness, as a share of the springs'
};

/// One model of the catalogue. data/vehicles/classes.toml explains the figures.
struct VehicleSpec {
    int id = 0;
    std::string name;
    VehicleKind kind = VehicleKind::isVekrin;
    int price = 0;
    BodySpec body;
    float mass = 0;
    float frontWeight = 0;
    float weightHeight = 0;
    float dragArea = 0;
    float downforce = 0;
    float speedLimit = 0;  ///< m/s
    float grip = 0;
    float braking = 0;
    float steerLock = 0;
    bool abs = false;
    bool tractionControl = false;
    bool taxi = false;
    bool hitch = false;
    Drive drive = Drive::Rear;
    Delivery delivery = Delivery::None;
    EngineSpec engine;
    GearboxSpec gearbox;
    SuspensionSpec suspension;

    /// Of its template in the library.
    std::string Address() const { return "Nimbra Vehicles/" + name; }
    /// Whether the engine turns that axle; 0 is the front one.
    bool Drives(int axle) const { return drive == Drive::All || (drive == Drive::Front) == (axle == 0); }
};

/// Every model, by id.
const std::vector<VehicleSpec>& Catalogue();
/// The model stored as "CarID"; the first when that names none.
const VehicleSpec& SelectedVehicle();
/// Throws DataError, with the file, the vehicle and the key, for a value that is missing or absurd.
std::vector<VehicleSpec> ReadCatalogue(const DataNode& models, const DataNode& classes);

}  // namespace content
