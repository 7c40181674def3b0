#pragma once

#include "content/vehicles/catalogue.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_scene_manager.h"
#include "support/test_drive.h"

inline constexpr int kSaloon = 4, kVan = 18;

/// A test drive in the cars that run on the shared drivetrain.
class KitDriving : public TestDrive {
protected:
    static constexpr Vec3 kStart{0, 0, 500};

    /// Swaps the player's car for a new one, without loading the scene again.
    void Take(int id) {
        if (!vehicle) Spawn(id);
        vehicle->DestroyNow();
        car = Solvar_SceneManager::Instance()->Spawn(content::Catalogue().at(id).Address(), {kStart}, true, true, true);
        vehicle = &car->Owner();
        chassis = vehicle->Get<Rigidbody>();
        drivetrain = car->drivetrain;
        DriveFor(1, 0);
    }

    void DriveFor(float seconds, float throttle, float brake = 0, float steer = 0) {
        Drive(throttle, brake, steer);
        Run(seconds);
    }

    /// Sets the car rolling straight ahead, in a gear that suits.
    void Launch(float speed) {
        Place(vehicle->Position(), 0, speed);
        Transmission& gearbox = drivetrain->transmission;
        const float revs = drivetrain->wheels.back()->WheelCollider->Rpm() / drivetrain->engine.redline;
        while (gearbox.gear < gearbox.TopGear() && revs * gearbox.Ratio(gearbox.gear) > 0.8f) ++gearbox.gear;
    }

    Ref<Solvar_CarControllerV3> car;
    Ref<Drivetrain> drivetrain;
};
