#pragma once

// What a motorbike's template tells its controller.

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
class ParticleSystem;
}  // namespace platform

/// The wheels as they are drawn. Each spins backwards about its own x, so it is mounted facing the rear.
struct ConnectWheel {
    Ref<Object> wheelFront, wheelBack;
    Ref<Object> AxleFront, AxleBack;  ///< they carry the wheels, and slide along their parents' y
};

/// Metres, kilograms and metres of suspension travel; the second row is the rear wheel's.
struct WheelSetting {
    float Radius = 0.3f, Weight = 1000, Distance = 0.2f;
    float rRadius = 0.3f, rWeight = 1000, rDistance = 0.2f;
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

/// How the tyres sound on ground that bears a tag.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  ///< rolling over it is heard
    AudioClipPtr brakeSound, groundSound;
    Color brakeColor = kWhite;  ///< of what a tyre throws up from it
};

/// Speeds are in the unit of BikeControl::speed, angles in degrees.
struct BikeSetting {
    Ref<Object> MainBody;   ///< all that is seen; it leans and lifts while the rigid body stays upright
    Ref<Object> bikeSteer;  ///< the handlebar
    std::vector<HitGround> hitGround;

    float maxWheelie = 40, speedWheelie = 30;
    float slipBrake = 3;  ///< how many times less the rear tyre grips with brake and throttle both held
    float springs = 35000, dampers = 4000;
    float bikePower = 120, shiftPower = 150;  ///< without and with the boost
    float brakePower = 8000;                  ///< N m on each wheel
    /// Scales the engine braking, the speed limiter's braking and the pull in the air. At 1 they suit several tonnes.
    float forceScale = 1;
    Vec3 shiftCentre{0, -0.6f, 0};  ///< the centre of mass
    float maxSteerAngle = 50;
    float maxTurn = 1.5f;  ///< lean for each degree of steering
    float shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700;
    float stiffness = 1;  ///< of the tyres' grip
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< reverse first
    float LimitBackwardSpeed = 60, LimitForwardSpeed = 300;
};

struct BikeSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
};

struct BikeParticles {
    /// Address of each wheel's effect object, whose particles rise in the surface's colour as loud as the tyre sounds;
    /// may be empty.
    std::string brakeParticlePrefab;
    Ref<ParticleSystem> shiftParticle1, shiftParticle2;  ///< the boost's flames
};
