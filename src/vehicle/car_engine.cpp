/*
 * Advances the engine by one physics step and works out the torque factor that the gearbox passes
 * on to the drive wheels. StepEngine reads the pedals first, then trims the throttle for damage,
 * moves the revs, and last updates turbo and boost, so later stages work on values that earlier
 * ones have just written. A start runs as a separate routine across frames, during which the
 * stopped branch leaves EngineRPM to it.
 */
#include "vehicle/car_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/wheel.h"

namespace Torvik {

void CarController::SetUpEngine() {
    // DriveWheels must be filled by now, so SetUpTransmission has to run first. A torque of 400
    // over two drive wheels gives 200 for each.
    MaxMotorTorque = Engine.MaxMotorTorque / DriveWheels.size();
    BoostAmount = Engine.BoostAmount;
    if (!StartEngineInAwake) return;
    Engine.isStartedEngine = true;
    EngineRPM = Engine.MinRPM;
}

void CarController::StartEngine() {
    if (!starter.Running()) starter = StartRoutine(RunStarter());
}

Routine CarController::RunStarter() {
    OnStartEngineAction.SafeInvoke(StartEngineDellay);
    EngineRPM = 0;
    for (float timer = 0; timer < StartEngineDellay;) {
        co_await NextFrame{};
        timer += Time().delta;
        // Squaring makes the revs rise slowly at first: halfway through the start they are at a
        // quarter of MinRPM.
        EngineRPM = Engine.MinRPM * Square(Clamp01(timer / StartEngineDellay));
    }
    EngineRPM = Engine.MinRPM;
    // After a failed start, StepStoppedEngine zeroes the revs and starts again if the accelerator
    // is past half.
    Engine.isStartedEngine = !EngineDamageableObject || EngineHealth() >= Random().Value();
}

void CarController::StopEngine() {
    Engine.isStartedEngine = false;
    EngineRPM = 0;
    OnStopEngineAction.SafeInvoke();
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= Random().Value()) BackFireAction.SafeInvoke();
}

float CarController::EngineHealth() const { return EngineDamageableObject ? EngineDamageableObject->HealthPercent : 1; }

float CarController::CurrentMotorTorque() const {
    const float turbo = 1 + CurrentTurbo * Engine.TurboAdditionalTorque;
    const float boost = InBoost ? 1 + Engine.BoostAdditionalPower : 1;
    const float traction = Steer.TCS > 0 ? TCSMultiplayer : 1;
    const float limit = Engine.SpeedLimit;
    // Fades the torque out over the upper half of the limit: with a limit of 100 the factor is 1
    // at 50, 0.5 at 75 and 0 at 100. Zero or less means no limit.
    const float limiter = limit > 0 ? InverseLerp(limit, limit / 2, CurrentSpeed) : 1;
    return Engine.MotorTorqueFromRpmCurve.Evaluate(EngineRPM / 1000) * turbo * boost * traction * limiter;
}

void CarController::StepEngine() {
    EngineIsOn = Engine.isStartedEngine;
    if (!EngineIsOn) return StepStoppedEngine();
    ReadPedals();
    StepTractionControl();
    // Comes after traction control, whose threshold tests the unscaled pedal, and before StepRevs,
    // so that damage also weakens the revs and the load. ReadPedals rewrites the value in each
    // running step, so the scaling does not build up.
    CurrentAcceleration *= EngineHealth();
    StepCutOff();
    StepRevs();
    StepTurbo();
    StepBoost();
}

void CarController::StepStoppedEngine() {
    InBoost = false;
    if (starter.Running()) return;
    EngineRPM = CurrentTurbo = CurrentBrake = CurrentAcceleration = 0;
    if (CarControl && CarControl->Acceleration() > 0.5f) StartEngine();
}

void CarController::ReadPedals() {
    CurrentAcceleration = Obeys() ? CarControl->Acceleration() : 0;
    CurrentBrake = Obeys() ? CarControl->BrakeReverse() : 0;
    if (Gearbox.AutomaticGearBox && CurrentGear < 0) std::swap(CurrentAcceleration, CurrentBrake);
}

void CarController::StepTractionControl() {
    TCSMultiplayer = 1;
    if (Steer.TCS <= 0 || CurrentAcceleration <= 0.1f) return;
    float slip = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) slip += wheel->ForwardSlipNormalized / DriveWheels.size();
    // With TCS at 1 the torque is whole up to a mean slip of 1, half at 1.25 and gone at 1.5. A
    // lower TCS allows more slip.
    TCSMultiplayer = Clamp01(4 - Steer.TCS - 2 * slip);
}

void CarController::StepCutOff() {
    if (!InCutOff) return;
    InCutOff = CutOffTimer > 0;
    CutOffTimer -= kPhysicsStep;
    // When the timer has run out, the factor 1 puts the revs straight on TargetCutOffRPM, and
    // StepRevs takes over again in the same step.
    EngineRPM = Lerp(EngineRPM, Engine.TargetCutOffRPM, InCutOff ? Engine.RPMEngineToRPMWheelsFast * kPhysicsStep : 1);
}

float CarController::DriveWheelRPM() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) {
        if (!wheel->Enabled()) continue;
        sum += wheel->RPM();
        ++count;
    }
    return count > 0 ? sum / count : Engine.MinRPM;
}

float CarController::DemandedRPM() const {
    if (!Gearbox.HasRGear && CurrentGear == -1) return 0;
    const float wheels = DriveWheelRPM();
    const bool coupled = wheels * CurrentGear > 0 || InHandBrake();
    // Uncoupled, the target runs ahead of the revs and settles by throttle: at 0.8 it meets them
    // at 4000, since (4000 + 1000) * 0.8 = 4000. At full throttle it stays 1000 ahead until
    // StepRevs clamps it.
    return coupled ? std::abs(wheels * GearRatio(CurrentGear)) : (EngineRPM + 1000) * CurrentAcceleration;
}

void CarController::StepRevs() {
    EngineLoad = 0;
    if (!InCutOff) {
        TargetRPM = Clamp(DemandedRPM(), Engine.MinRPM, Engine.MaxRPM);
        const bool pulling = std::abs(CurrentAcceleration) > 0.1f && TargetRPM > EngineRPM;
        const float rate = pulling ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
        EngineLoad = Clamp((TargetRPM - EngineRPM) / 300, -1, 1) * CurrentAcceleration;
        EngineRPM = Lerp(EngineRPM, TargetRPM, rate * kPhysicsStep);
    }
    // This is tested during a cut-off too, so the timer restarts until the revs have dropped below
    // CutOffRPM.
    if (EngineRPM < Engine.CutOffRPM) return;
    PlayBackfireWithProbability();
    InCutOff = true;
    CutOffTimer = Engine.CutOffTime;
}

void CarController::StepTurbo() {
    if (!Engine.EnableTurbo) return;
    const float revs = Clamp01(EngineRPM / Engine.CutOffRPM);
    const float goal = InChangeGear() || CurrentAcceleration < 0.2f ? 0 : revs;
    const float speed = goal > CurrentTurbo ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    CurrentTurbo = Lerp(CurrentTurbo, goal, speed * kPhysicsStep);
}

void CarController::StepBoost() {
    InBoost = Engine.EnableBoost && Obeys() && CarControl->Boost() && BoostAmount > 0;
    if (InBoost) BoostAmount = std::max(BoostAmount - kPhysicsStep, 0.f);
}

}  // namespace Torvik
