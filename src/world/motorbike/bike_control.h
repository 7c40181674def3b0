#pragma once

#include <array>

#include "world/motorbike/bike_settings.h"

namespace platform {
class Animator;
class Rigidbody;
class WheelCollider;
struct WheelHit;
}  // namespace platform
class PrimsetInputs;

/// `simple` reads the keyboard itself; `touch` follows the input fields.
enum class ControlMode : std::int32_t { simple = 1, touch = 2 };

/// The motorbike: one upright rigid body on two wheel colliders, with an engine, a gearbox and a boost that lifts the
/// front wheel. Lean and wheelie are only seen, never simulated.
class BikeControl : public Component {
public:
    static constexpr float kSpeedUnit = 2.7f;  ///< `speed` for each m/s

    struct WheelComponent {
        Ref<Object> wheel, axle;
        Ref<WheelCollider> collider;
        Vec3 startPos;       ///< the axle's, within its parent
        float rotation = 0;  ///< of the spin, degrees
        float maxSteer = 0;
        bool drive = false;
    };

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false;  ///< off, it takes no input
    BikeWheels bikeWheels;
    BikeSetting bikeSetting;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    bool xSteer = false;  ///< the handlebar turns about its z, not its y

    Ref<Object> Player, YatanPlayer;  ///< the seated rider, and the lying one
    Ref<Object> KargoKutusu;          ///< the courier's cargo box
    Ref<Animator> curyeAnimator;      ///< the courier's animator, which takes "kurye"
    Ref<PrimsetInputs> primset;       ///< tells whether the player is on the bike

    // Inputs.
    float accelFwd = 0;     ///< 0..1
    float accelBack = 0;    ///< -1..0
    float steerAmount = 0;  ///< -1..1
    bool brake = false;
    bool shift = false;          ///< the boost
    bool Yatss = false;          ///< the rider lies down
    bool curyeAnimBool = false;  ///< the courier pose

    // State.
    float speed = 0;
    float steer = 0, accel = 0;
    float MotorRotation = 0;  ///< degrees of lean to the left
    float Wheelie = 0;        ///< degrees
    int currentGear = 0;      ///< into the gear table; 0 is reverse, unless NeutralGear
    bool NeutralGear = true;
    float motorRPM = 0;
    float powerShift = 100;  ///< the boost's charge
    bool shifting = false;   ///< boosting
    bool Backward = false;
    bool crash = false;  ///< it tumbles freely until the rider rights it
    bool grounded = true;
    std::array<WheelComponent, 2> wheels;  ///< front, rear
    std::array<Ref<Object>, 2> Particle;   ///< each wheel's effect object, once it has touched the ground

    void ShiftUp();
    void ShiftDown();

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override;

    // bike_control.cpp
    WheelComponent MakeWheel(Ref<Object> wheel, Ref<Object> axle, float radius, float mass, float travel);
    void ReadInputs();
    void ReadKeyboard();
    void StepWheel(WheelComponent& wheel);
    void StepBrake(WheelComponent& wheel);
    void StepContact(WheelComponent& wheel);

    // bike_engine.cpp
    bool BeginShift();
    void StepGearbox();
    void StepBoost();
    void StepEngine();
    void DriveWheel(WheelCollider& wheel, float torque) const;

    // bike_looks.cpp
    void Lean();
    void HoldUpright();
    void ShowRider();

    // bike_sounds.cpp
    void SoundEngine();
    void SoundBoost();
    void SoundTyre(const WheelComponent& wheel, const WheelHit& hit);
    /// The effect's particles, in the colour of the surface under the wheel, as thick as its sound is loud.
    static void RaiseDust(Object& effect, const AudioSource& tyre, const HitGround* under);

    Ref<Rigidbody> body;
    Quat SteerRotation;  ///< the handlebar's, at rest
    float steer2 = 0;    ///< the steering angle that the lean follows
    float wantedRPM = 0, curTorque = 100;
    float slip = 0;          ///< divides the rear tyre's grip
    float w_rotate = 0;      ///< the spin at which braked wheels are drawn
    bool shifmotor = false;  ///< the boost has charge enough to start
    double shiftDelay = 0;   ///< no gear changes before this scene time
    float shiftTime = 0;     ///< the engine is heard off the throttle until it runs out
    float PitchDelay = 0;    ///< the pitch factor of the step before
};
