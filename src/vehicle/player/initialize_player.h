#pragma once

#include "platform/prelude.h"

namespace Torvik {

class CarController;
class GameController;
class VehicleControllers;

/// Something that is bound to the player's current vehicle. Its object is active only while it is bound.
class InitializePlayer : public Component {
public:
    Ref<VehicleControllers> TargetVehicle;  ///< bound in the first frame; may be empty

    Ref<VehicleControllers> Vehicle;
    Ref<CarController> Car;  ///< the vehicle, when it is a car
    bool IsInitialized = false;

    /// Binds, unbinding first if need be. Without a vehicle it logs an error and gives false.
    virtual bool Initialize(Ref<VehicleControllers> vehicle);
    virtual void Uninitialize();

    static Ref<Torvik::GameController> GameController();

protected:
    void Start() override;
};

}  // namespace Torvik
