#pragma once

#include "content/content.h"
#include "content/vehicles/catalogue.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/driver_controls.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"

/// A catalogue car on endless asphalt, driven through the player's controls.
class KitDriving : public EngineTest {
protected:
    KitDriving() {
        content::Register();
        Object::Create("Ground")->Add<BoxCollider>(Vec3{12'000, 2, 12'000}, -kUp);
        controls = Object::Create("Controls")->Add<DriverControls>();
    }

    void Spawn(int id) {
        if (car) car->Owner().DestroyNow();
        controls->touch = {};
        car = Solvar_SceneManager::Instance()->Spawn(content::Catalogue().at(id).Address(), {}, true, true, true);
        drivetrain = car->drivetrain;
        body = car->Owner().Get<Rigidbody>();
        Run(1);
    }

    void Drive(DriverInputs inputs, float seconds) {
        controls->touch = inputs;
        Run(seconds);
    }

    /// Sets the car rolling straight ahead, in a gear that suits.
    void Launch(float speed) {
        body->velocity = car->Owner().Forward() * speed;
        body->angularVelocity = {};
        Transmission& gearbox = drivetrain->transmission;
        const float roadRpm = speed / drivetrain->wheels.back()->WheelCollider->radius * 30 / kPi;
        while (gearbox.gear < gearbox.TopGear() &&
               roadRpm * gearbox.Ratio(gearbox.gear) > drivetrain->engine.redline * 0.8f)
            ++gearbox.gear;
        for (const Ref<RoadWheel>& wheel : drivetrain->wheels)
            wheel->WheelCollider->SetRpm(speed / wheel->WheelCollider->radius * 30 / kPi);
    }

    /// Steers for a while, with as much throttle as keeps the speed.
    void Cruise(float speed, float steer, float seconds) {
        for (float left = seconds; left > 0; left -= kFrame)
            Drive({.accelerator = Clamp01(0.3f + speed - Speed()), .steer = steer}, kFrame);
    }

    float StoppingDistance(float speed) {
        Launch(speed);
        const Vec3 start = body->Position();
        controls->touch = {.brake = 1};
        RunUntil([&] { return Speed() < 1.2f; }, 20);
        return Distance(start, body->Position());
    }

    float Speed() const { return Length(body->velocity); }
    /// In g, to the right.
    float Cornering() const { return body->angularVelocity.y * Speed() / -kGravity.y; }
    /// Degrees between the nose and the path.
    float Slide() const { return Angle(ProjectOnPlane(car->Owner().Forward(), kUp), body->velocity); }

    Ref<DriverControls> controls;
    Ref<Solvar_CarControllerV3> car;
    Ref<Drivetrain> drivetrain;
    Ref<Rigidbody> body;
};
