#pragma once

#include "platform/kits/drive/powertrain.h"
#include "platform/kits/drive/road_wheel.h"

namespace platform {

struct DriverInputs;

/// What the machinery is told to do. The throttle drives the way that the gear points.
struct DriveCommand {
    float throttle = 0, brake = 0, handbrake = 0, boost = 0;  ///< 0..1
    float steer = 0;                                          ///< -1..1
    bool horn = false;
};

/// How much the driver is helped.
struct DrivingAids {
    bool abs = true;            ///< even on a car that has none
    float wheelspin = 0.4f;     ///< the slip at which the throttle is eased
    float countersteer = 0.7f;  ///< how far the front wheels follow a slide by themselves
    float stability = 1;        ///< how firmly a slide is kept from becoming a spin
    float frontGrip = 1, rearGrip = 1;
};

/// The machinery that both car kits share, from the pedals to the tyres. It sits on the vehicle's rigid body.
class Drivetrain : public Component {
public:
    enum { kFront, kRear, kCentre };

    Motor engine;
    Transmission transmission;
    std::array<Differential, 3> differentials;  ///< front, rear and centre
    std::array<WheelGroup, 2> wheelGroups;      ///< front and rear; the rear has one axle or two
    std::vector<Ref<RoadWheel>> wheels;         ///< left then right, from the front back

    float steerLock = 36;  ///< degrees
    float grip = 0.9f;     ///< g; the lock shrinks with speed to what this can use
    float drag = 0.4f;     ///< newtons per (m/s)²
    float downforce = 0;   ///< the same
    float speedLimit = 0;  ///< m/s; 0 for none
    bool hasAbs = false;
    bool hasTractionControl = false;
    DrivingAids aids;

    DriveCommand command;
    bool shiftsItself = true;  ///< off when the gear is set from outside

    /// Turns the driver's inputs into the command: the brake pedal reverses once the car stands, unless a lever
    /// picks the direction.
    void Obey(const DriverInputs& inputs);
    /// Puts the vehicle back on its wheels, where it is.
    void SetUpright();

    /// m/s along the nose.
    float ForwardSpeed() const;

private:
    void Awake() override;
    void FixedUpdate() override;

    void ChooseDirection(const DriverInputs& inputs);
    /// Degrees by which the rear axle's path lies to the right of the nose.
    float SlideAngle() const;
    float SteerAngle() const;
    void StepWheels(int group, float steerAngle);
    void StepAntiRollBars(const WheelGroup& group);
    float StepEngine();
    void ShareTorque(float torque);
    void DriveGroup(int group, float torque);
    void StepBrakes();
    void StepAir();
    void StepStability();

    Ref<Rigidbody> body;
    float wheelbase = 0, track = 0;
    float forwardSpeed = 0;  ///< at the start of this step
};

}  // namespace platform
