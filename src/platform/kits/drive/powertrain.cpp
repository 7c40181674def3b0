/*
 * Turns throttle into engine torque, picks the gear and splits torque between two outputs. The
 * three types never call each other: the gearbox reads just the motor's redline, and the caller
 * carries speeds and torques between them. Both Step methods advance their state by kPhysicsStep,
 * so each must run once per physics step.
 */
#include "platform/kits/drive/powertrain.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {

// Shares of the redline.
constexpr float kLaunchRevs = 0.42f;  ///< the clutch slips up to here at full throttle
constexpr float kLimiterBand = 0.02f;
constexpr float kEarliestUpshift = 0.5f, kLatestUpshift = 0.95f;
constexpr float kDownshiftMargin = 0.16f;  ///< the lower gear must land this far below its own upshift

constexpr float kEngineBraking = 0.2f;  ///< share of the peak torque, at the redline
constexpr float kBoostSeconds = 6, kRefillSeconds = 20;
constexpr float kHoldSeconds = 6;

}  // namespace

float Motor::Step(float throttle, bool wantsBoost, std::optional<float> shaftRpm) {
    // With a 6200 rpm redline, full throttle on a closed clutch aims for 2604 rpm. Until the shaft
    // turns faster than that the clutch slips, and torque is read at the motor's own revs.
    const float freeRpm = running ? Lerp(idle, redline * (shaftRpm ? kLaunchRevs : 1), throttle) : 0;
    const bool engaged = running && shaftRpm && *shaftRpm > freeRpm;
    rpm = Lerp(rpm, engaged ? std::min(*shaftRpm, redline * 1.05f) : freeRpm, (engaged ? 18 : 4) * kPhysicsStep);
    const float revs = (engaged ? *shaftRpm : rpm) / redline;
    turboPressure = MoveTowards(turboPressure, throttle * InverseLerp(0.25f, 0.55f, revs), 1.5f * kPhysicsStep);
    boosting = running && wantsBoost && boost > 0 && throttle > 0 && boostLeft > 0;
    // Holding the boost after it has run out neither drains nor refills it; the button must be
    // released first.
    boostLeft = Clamp01(boostLeft + kPhysicsStep * (boosting ? -1 / kBoostSeconds : !wantsBoost / kRefillSeconds));
    if (!running || !shaftRpm) return 0;

    const float fuel = throttle * InverseLerp(1, 1 - kLimiterBand, revs);
    const float pull = torqueCurve.Evaluate(revs) * (1 + turbo * turboPressure) * (1 + boost * boosting);
    // Off the throttle at the redline, a 150 N m engine gives -30 N m. A slipping clutch passes no
    // engine braking.
    return peakTorque * (fuel * pull - (1 - fuel) * engaged * kEngineBraking * std::min(revs, 1.5f));
}

std::string Transmission::GearName() const { return gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear); }

void Transmission::ShiftByHand(int by) {
    if (gear < 1 || gear + by < 1 || gear + by > TopGear()) return;
    gear += by;
    shiftLeft = shiftTime;
    holdLeft = kHoldSeconds;
}

void Transmission::Step(const Motor& motor, float roadRpm, float throttle) {
    shiftLeft = std::max(shiftLeft - kPhysicsStep, 0.f);
    holdLeft = std::max(holdLeft - kPhysicsStep, 0.f);
    if (gear < 1 || IsShifting() || holdLeft > 0) return;
    const auto revsIn = [&](int candidate) { return roadRpm * Ratio(candidate) / motor.redline; };
    // Off the throttle the gear is kept for longer, so that a lift before a corner does not shift up.
    const float upshift = Lerp(kEarliestUpshift, kLatestUpshift, throttle);
    if (gear < TopGear() && revsIn(gear) > (throttle > 0 ? upshift : kLatestUpshift)) {
        ++gear;
        shiftLeft = shiftTime;
    }
    // Several gears may drop in one step. At full throttle the lower gear must land below 0.79 of
    // the redline, well under the 0.95 upshift, so the two shifts cannot alternate.
    while (gear > 1 && revsIn(gear - 1) < upshift - kDownshiftMargin) {
        --gear;
        shiftLeft = shiftTime / 2;
    }
}

Vec2 Differential::Split(float torque, float lead, float inertia, bool coasting) const {
    const float most = std::max(slipTorque * (coasting ? coastStiffness : 1), 0.f);
    // This torque would even out both speeds within one step, so the lock cannot overshoot and
    // oscillate. What A loses B gains, which keeps the sum equal to the input.
    const float moved = Clamp(lead * inertia / (2 * kPhysicsStep), -most, most);
    return {torque * (1 - Clamp01(biasAB)) - moved, torque * Clamp01(biasAB) + moved};
}

}  // namespace platform
