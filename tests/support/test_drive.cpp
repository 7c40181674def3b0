/*
 * Puts a chosen car on the proving ground and drives it with the same input events that a player's
 * devices send. Spawn must come first, since it sets the vehicle and chassis that the other
 * methods use. The road tests spawn again through Accelerate, with the model last given to Spawn,
 * so no result depends on the one before.
 */
#include "support/test_drive.h"

#include "content/content.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"

void TestDrive::Spawn(int id) {
    Restart();
    content::Register();
    // The model is kept for Accelerate, and the preference is written before the scene loads.
    Prefs().SetInt("CarID", model = id);
    The<Input>().Push(GamepadPlugEvent{0, true, "Test pad"});
    The<Library>().LoadScene("ProvingGround");
    Run(1);
    vehicle = &Solvar_SceneManager::Instance()->activePlayerVehicle->Owner();
    chassis = vehicle->Get<Rigidbody>();
}

void TestDrive::Place(Vec3 position, float yaw, float speed) {
    vehicle->SetPose({position, Euler(0, yaw, 0)});
    // The pose is set first, because Forward() follows it.
    chassis->velocity = vehicle->Forward() * speed;
    chassis->angularVelocity = {};
    // The wheels turn at the rate that matches the speed, or the car would begin with a skid. At
    // 10 m/s a wheel of radius 0.3 turns 33.3 radians a second, about 318 rpm.
    for (const auto& wheel : vehicle->GetAllInChildren<WheelCollider>())
        wheel->SetRpm(speed / wheel->radius * 30 / kPi);
}

void TestDrive::Tap(Key key) {
    Press(key);
    Press(key, false);
    RunFrames(3);
}

void TestDrive::Drive(float throttle, float brake, float steer) {
    The<Input>().Push(GamepadEvent{0, PadControl::RightTrigger, throttle});
    The<Input>().Push(GamepadEvent{0, PadControl::LeftTrigger, brake});
    The<Input>().Push(GamepadEvent{0, PadControl::LeftStickX, steer});
}

float TestDrive::Speed() const { return Length(chassis->velocity); }
float TestDrive::Slide() const { return Angle(vehicle->Forward(), chassis->velocity); }
float TestDrive::YawRate() const { return chassis->angularVelocity.y; }

void TestDrive::Accelerate(float kmh) {
    Spawn(model);
    Drive(1);
    ASSERT_TRUE(RunUntil([&] { return Kmh() >= kmh; }, 90)) << "reached only " << Kmh() << " km/h";
}

float TestDrive::SecondsTo(float kmh) {
    Accelerate(0.5f);
    // The clock starts once the car is rolling at 0.5 km/h, so settling and pulling away are not
    // timed.
    const double start = Time().now;
    RunUntil([&] { return Kmh() >= kmh; }, 90);
    return static_cast<float>(Time().now - start);
}

float TestDrive::TopSpeed() {
    Accelerate(10);
    // Five seconds that add no more than 0.5 km/h end the run: after 200, a reading of 200.4 is
    // the top speed.
    for (float before = 0; Kmh() > before + 0.5f; Run(5)) {
        before = Kmh();
        // Going back to the origin at the same height keeps the car from running out of ground;
        // its velocity is untouched.
        vehicle->SetPosition({0, vehicle->Position().y, 0});
    }
    return Kmh();
}

float TestDrive::StoppingDistance(float kmh) {
    Accelerate(kmh);
    const Vec3 from = vehicle->Position();
    Drive(0, 1);
    RunUntil([&] { return Kmh() < 2; }, 20);
    return Distance(from, vehicle->Position());
}

float TestDrive::Cornering(float kmh) {
    Accelerate(kmh);
    float best = 0;
    for (float steer = 0.3f; steer < 1.05f; steer += 0.1f) {
        vehicle->SetPosition({0, vehicle->Position().y, 500});
        const Vec3 before = chassis->velocity;
        const float speed = Speed();
        // The throttle holds the speed during the turn: 0.3 at the target, 0.8 when 5 km/h short,
        // and none from 3 km/h above it.
        for (int frame = 0; frame < 60; ++frame, RunFrames(1)) Drive(Clamp01(0.3f + (kmh - Kmh()) / 10), 0, steer);
        // Sideways acceleration is the turn of the velocity in radians, times the mean speed, over
        // one second. Turning 30 degrees at 20 m/s gives 10.5 m/s², about 1.07 g.
        best = std::max(best, Radians(Angle(before, chassis->velocity)) * (speed + Speed()) / 2 / -kGravity.y);
    }
    return best;
}
