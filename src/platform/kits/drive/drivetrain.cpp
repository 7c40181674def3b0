/*
 * Drives the car in each physics step: the engine's torque goes through gearbox and differentials
 * to the wheels, then brakes and air act. Obey turns the driver's inputs into the command that the
 * steps of FixedUpdate read. Their order matters: StepEngine sets the wheels' drivetrain inertia
 * before ShareTorque uses it, and StepBrakes follows the drive torque because the handbrake clears
 * it at the rear.
 */
#include "platform/kits/drive/drivetrain.h"

#include "platform/kits/driver_controls.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr float kStanding = 1;  ///< m/s below which the direction may change
constexpr float kEfficiency = 0.88f;
constexpr float kFlywheel = 0.0005f;        ///< kg m² for each N m of the engine
constexpr float kControlledSpin = 0.18f;    ///< the slip that traction control allows
constexpr float kHandbrakeStrength = 1.6f;  ///< in what the tyre can hold
/// Front and rear. The rear tyres keep grip in hand, to hold the tail in a bend.
constexpr float kBrakingSlip[] = {0.15f, 0.07f};

float InertiaOf(const WheelCollider& wheel) { return wheel.mass * Square(wheel.radius) / 2 + wheel.drivetrainInertia; }

/// What the brake may give: the tyre's limit, eased off as its slip passes the one allowed.
float AntiLockTorque(const RoadWheel& wheel, float allowedSlip) {
    const auto hit = wheel.WheelCollider->GetGroundHit();
    // The limits run backwards, so more slip gives less: at the front, all at 0.15, half at
    // 0.2625, none from 0.375. A wheel in the air gives infinity, which leaves the caller's
    // minimum at the torque it had.
    return hit ? wheel.TorqueLimit() * InverseLerp(2.5f * allowedSlip, allowedSlip, std::abs(hit->forwardSlip))
               : kInfinity;
}

}  // namespace

void Drivetrain::Awake() {
    body = Owner().Get<Rigidbody>();
    const auto place = [&](std::size_t wheel) { return wheels[wheel]->Owner().LocalPosition(); };
    // Wheels 0 and 1 are the front pair and the rest are behind; taking wheel 2 and the last gives
    // the middle of two rear axles as well as of one.
    wheelbase = place(0).z - (place(2).z + place(wheels.size() - 1).z) / 2;
    track = place(1).x - place(0).x;
    engine.rpm = engine.idle;
}

void Drivetrain::Obey(const DriverInputs& inputs) {
    ChooseDirection(inputs);
    // Read after ChooseDirection, which may just have changed the gear. Reversing without a lever
    // swaps the pedals, so the brake pedal drives and the accelerator slows.
    const bool swapped = transmission.gear < 0 && !inputs.lever;
    command = {.throttle = swapped ? inputs.brake : inputs.accelerator,
               .brake = swapped ? inputs.accelerator : inputs.brake,
               .handbrake = float(inputs.handbrake),
               .boost = float(inputs.boost),
               .steer = inputs.steer,
               .horn = inputs.horn};
}

void Drivetrain::ChooseDirection(const DriverInputs& inputs) {
    int& gear = transmission.gear;
    const int wanted = inputs.lever.value_or(inputs.accelerator > 0 ? 1 : inputs.brake > 0 || gear < 0 ? -1 : 1);
    // min folds the forward gears into 1, so asking for forward in third does not drop to first.
    // At 5 m/s forward a wish for reverse gives -5, below -1, and the gear stays until the car has
    // slowed.
    if (wanted != std::min(gear, 1) && ForwardSpeed() * wanted > -kStanding) gear = wanted;
}

void Drivetrain::SetUpright() {
    const Vec3 heading = ProjectOnPlane(Owner().Forward(), kUp);
    Owner().SetPose({Owner().Position() + kUp * (Owner().Up().y > 0.9f ? 0.3f : 1), LookRotation(heading)});
    body->velocity = body->angularVelocity = {};
    for (const Ref<RoadWheel>& wheel : wheels) wheel->WheelCollider->SetRpm(0);
}

float Drivetrain::ForwardSpeed() const { return Dot(body->velocity, Owner().Forward()); }

void Drivetrain::FixedUpdate() {
    forwardSpeed = ForwardSpeed();
    StepWheels(kFront, SteerAngle());
    StepWheels(kRear, 0);
    ShareTorque(StepEngine());
    StepBrakes();
    StepAir();
    StepStability();
}

/// Gives the torque that leaves the gearbox.
float Drivetrain::StepEngine() {
    // Taken from road speed, not wheel spin, so spinning wheels do not sway the gearbox.
    const float roadRpm = forwardSpeed / wheels.back()->WheelCollider->radius * (30 / kPi);
    if (shiftsItself) transmission.Step(engine, roadRpm, command.throttle);
    float spin = 0, drivenWheels = 0;
    for (const WheelGroup& group : wheelGroups) {
        spin += group.driven * group.Spin() * group.wheels.size();
        drivenWheels += group.driven * group.wheels.size();
    }
    const float ratio = transmission.Ratio(transmission.gear);
    // The engine's inertia reaches the wheels by the square of the ratio: a peak of 400 N m gives
    // 0.2, ratio 10 makes it 20, and four driven wheels carry 5 each.
    for (const WheelGroup& group : wheelGroups)
        for (const Ref<RoadWheel>& wheel : group.wheels)
            wheel->WheelCollider->drivetrainInertia =
                group.driven * kFlywheel * engine.peakTorque * Square(ratio) / drivenWheels;

    // Fades the throttle over 0.6 m/s: with a limit of 20, all at 19.7, half at 20, none at 20.3.
    // A limit of 0 means none.
    const float governor = speedLimit > 0 ? InverseLerp(speedLimit + 0.3f, speedLimit - 0.3f, forwardSpeed) : 1;
    const float throttle = transmission.IsShifting() ? 0 : command.throttle * governor;
    const auto shaftRpm = ratio != 0 ? std::optional{spin / drivenWheels * ratio * (30 / kPi)} : std::nullopt;
    const float torque = engine.Step(throttle, command.boost > 0, shaftRpm);
    return transmission.IsShifting() ? 0 : torque * ratio * kEfficiency;
}

void Drivetrain::ShareTorque(float torque) {
    const WheelGroup &front = wheelGroups[kFront], &rear = wheelGroups[kRear];
    Vec2 shares{torque};
    if (front.driven && rear.driven)
        shares = differentials[kCentre].Split(torque, front.Spin() - rear.Spin(), InertiaOf(*wheels[0]->WheelCollider),
                                              command.throttle == 0);
    for (int group : {kFront, kRear})
        if (wheelGroups[group].driven) DriveGroup(group, shares[group]);
}

void Drivetrain::DriveGroup(int group, float torque) {
    const std::vector<Ref<RoadWheel>>& driven = wheelGroups[group].wheels;
    const float allowedSlip = hasTractionControl && aids.wheelspin < 1 ? kControlledSpin : aids.wheelspin;
    for (std::size_t i = 0; i < driven.size(); ++i) {
        // Neighbours form an axle: for i = 2 or 3 these are 2 and 3. A group needs an even number
        // of wheels.
        const RoadWheel &left = *driven[i & ~1], &right = *driven[i | 1];
        WheelCollider& wheel = *driven[i]->WheelCollider;
        const Vec2 sides = differentials[group].Split(torque * 2 / driven.size(), left.Spin() - right.Spin(),
                                                      InertiaOf(wheel), command.throttle == 0);
        const auto hit = wheel.GetGroundHit();
        // Signed by the torque, so only slip in the direction of the drive cuts it.
        const float slip = hit ? hit->forwardSlip * Sign(torque) : 0;
        wheel.motorTorque = sides[i & 1] * InverseLerp(allowedSlip * 1.5f, allowedSlip * 0.6f, slip);
    }
}

/// A car that stands with the throttle shut holds itself, even on a hill.
void Drivetrain::StepBrakes() {
    const bool parked = command.throttle == 0 && std::abs(forwardSpeed) < kStanding / 2;
    const bool antiLock = (hasAbs || aids.abs) && std::abs(forwardSpeed) > 2 * kStanding;
    for (int group : {kFront, kRear})
        for (const Ref<RoadWheel>& wheel : wheelGroups[group].wheels) {
            WheelCollider& collider = *wheel->WheelCollider;
            float torque = (parked ? 1 : command.brake) * wheel->brakeTorque;
            if (antiLock) torque = std::min(torque, AntiLockTorque(*wheel, kBrakingSlip[group]));
            if (group == kRear && command.handbrake > 0) {
                // Replaces the anti-lock result, so the handbrake can still lock the rear wheels.
                torque = std::max(wheel->brakeTorque, wheel->TorqueLimit()) * kHandbrakeStrength * command.handbrake;
                collider.motorTorque = 0;
            }
            collider.brakeTorque = torque;
        }
}

void Drivetrain::StepAir() {
    // Drag grows with the square of the speed; downforce presses along the car's own down axis.
    body->AddForce(-body->velocity * Length(body->velocity) * drag - Owner().Up() * Square(forwardSpeed) * downforce);
}

}  // namespace platform
