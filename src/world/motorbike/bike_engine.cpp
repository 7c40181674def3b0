/*
 * Turns throttle and gear into torque on the rear wheel. StepGearbox chooses the gear and the
 * wheel speed to aim for, StepBoost the base torque, and StepEngine works out the revs and hands
 * the resulting torque to DriveWheel. Gear changes by the player and by the automatic box share
 * ShiftUp and ShiftDown, and with them one delay.
 */
#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"
#include "world/motorbike/bike_control.h"

namespace {

// Revs above kMaxRpm are thrown back to kCutRpm, so at the limit they bounce between the two.
constexpr float kMaxRpm = 5500, kCutRpm = 5200;
constexpr float kLimiterBraking = 2000;  // N m

/// The share of the torque, at each step of the revs.
constexpr std::array efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.f,  1.f,  0.95f, 0.8f,
                                     0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
// The 22 steps of 250 cover 0 to 5500: 1800 rpm falls into step 7, with the full torque.
constexpr float efficiencyTableStep = 250;

double SceneTime() { return Time().now - Time().sceneLoadedAt; }

}  // namespace

bool BikeControl::BeginShift() {
    if (SceneTime() < shiftDelay) return false;
    if (bikeSounds.switchGear) bikeSounds.switchGear->Play();
    return true;
}

void BikeControl::ShiftUp() {
    // BeginShift comes last because it plays the sound, which must not be heard when there is no
    // higher gear.
    if (currentGear >= std::ssize(bikeSetting.gears) - 1 || !BeginShift()) return;
    // By hand, gear 0 is both reverse and neutral, told apart by NeutralGear. From reverse the
    // first call only sets neutral, and the next one engages gear 1.
    const bool throughNeutral = !bikeSetting.automaticGear && currentGear == 0;
    if (!throughNeutral || NeutralGear) ++currentGear;
    if (throughNeutral) NeutralGear = !NeutralGear;
    shiftDelay = SceneTime() + 1;
    shiftTime = 1;
}

void BikeControl::ShiftDown() {
    if ((currentGear <= 0 && !NeutralGear) || !BeginShift()) return;
    if (bikeSetting.automaticGear || currentGear > 1) {
        --currentGear;
    } else if (currentGear == 0 || !NeutralGear) {
        // The way back down: gear 1 goes to neutral, and neutral to reverse.
        NeutralGear = currentGear == 1;
        currentGear = 0;
    }
    shiftDelay = SceneTime() + 0.1;
    shiftTime = 2;
}

void BikeControl::StepGearbox() {
    // On another player's copy the gear comes from the network.
    currentGear = std::clamp<int>(currentGear, 0, bikeSetting.gears.size() - 1);
    if (bikeSetting.automaticGear) {
        const bool pullingAway = currentGear == 0 && accel > 0 && speed < 5;
        const bool backingUp = currentGear == 1 && accel < 0 && speed < 1;
        if (pullingAway || (motorRPM > bikeSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake))
            ShiftUp();
        else if (backingUp || (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2))
            ShiftDown();
    }
    // Reverse takes hold only once the bike has nearly stopped, and then lasts until gear 0 is
    // left.
    Backward = currentGear == 0 && (Backward || speed < 1);
    // In reverse the brake input drives and the throttle brakes. This needs a negative gears[0],
    // as speed is never below zero: a ratio of -10 flips the sign below speed 100.
    if (Backward && speed < -10 * bikeSetting.gears[0]) accel = -accel;
    wantedRPM = Lerp(wantedRPM, kMaxRpm * accel, 0.1f);
}

void BikeControl::StepBoost() {
    // A boost once started lasts until the charge is 0; after that it needs more than 20 to start
    // again, so it cannot flicker on an almost empty charge.
    shifting = shift && currentGear >= 2 && speed > 10 && shifmotor;
    if (shifting) {
        shifmotor = powerShift != 0;
    } else {
        if (powerShift > 20) shifmotor = true;
        // StepWheel calls this for each wheel, so the charge refills twice a step.
        powerShift = MoveTowards(powerShift, 100, 5 * Time().delta);
        ShowRider();
    }
    curTorque = shifting && powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
    SoundBoost();
}

void BikeControl::StepEngine() {
    WheelCollider& rear = *wheels[1].collider;
    const float ratio = bikeSetting.gears[currentGear], revving = bikeSetting.idleRPM * accel;
    // In neutral, or braked in a low gear, the revs follow the throttle instead of the wheel, so
    // the engine can rev at a standstill.
    const float wheelRpm = NeutralGear ? 2 * revving : brake && currentGear < 2 ? revving : rear.Rpm();
    motorRPM = Lerp(motorRPM, std::abs(wheelRpm * ratio), 0.05f);
    if (motorRPM > kMaxRpm) motorRPM = kCutRpm;
    const int band = std::clamp<int>(motorRPM / efficiencyTableStep, 0, efficiencyTable.size() - 1);
    // The ratio's sign gives the direction: a negative gears[0] pushes backwards.
    DriveWheel(rear, curTorque * ratio * efficiencyTable[band]);
}

void BikeControl::DriveWheel(WheelCollider& wheel, float torque) const {
    // Pulls only until the wheel turns as fast as wantedRPM, which a braked wheel has set to 0.
    const bool pulling = std::abs(wheel.Rpm()) <= std::abs(wantedRPM) && !brake && accel != 0 && !NeutralGear;
    const bool limited = speed >= (currentGear > 0 ? bikeSetting.LimitForwardSpeed : bikeSetting.LimitBackwardSpeed);
    // Torque builds up over the steps: a steady 100 gives 100, 190, 271 and so on towards 1000.
    // Any step without pull starts it again from 0.
    wheel.motorTorque = pulling && !limited ? wheel.motorTorque * 0.9f + torque : 0;
    if (pulling && limited) wheel.brakeTorque = kLimiterBraking * bikeSetting.forceScale;
}
