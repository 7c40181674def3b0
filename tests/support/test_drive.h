#pragma once

#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"

/// The whole game's content, on the proving ground, with a player at the keyboard and a gamepad.
class TestDrive : public EngineTest {
protected:
    /// Loads the proving ground afresh with that model, and lets it settle.
    void Spawn(int id);
    /// Stands the vehicle there, rolling forwards at `speed` m/s.
    void Place(Vec3 position, float yaw = 0, float speed = 0);

    void Press(Key key, bool down = true) { The<Input>().Push(KeyEvent{key, down}); }
    void Tap(Key key);
    /// The gamepad's triggers and stick.
    void Drive(float throttle, float brake = 0, float steer = 0);

    float Speed() const;
    float Kmh() const { return Speed() * 3.6f; }
    /// Degrees between the nose and the direction of travel.
    float Slide() const;
    float YawRate() const;

    // The road test. Each starts afresh from the origin.
    float SecondsTo(float kmh);
    float TopSpeed();
    float StoppingDistance(float kmh);
    /// The most sideways acceleration, in g, that it holds for a second at about that speed.
    float Cornering(float kmh);

    Ref<Object> vehicle;
    Ref<Rigidbody> chassis;

private:
    void Accelerate(float kmh);

    int model = 0;
};
