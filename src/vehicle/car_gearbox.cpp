/*
 * Turns the throttle into torque on the drive wheels and picks gears for the automatic box.
 * StepTransmission drives the wheels first, then counts down a running gear change, and only
 * afterwards considers another shift. It uses the revs and pedals that the engine step leaves
 * behind. Automatic shifts are for the local vehicle alone, while torque is applied to others as
 * well.
 */
#include "platform/audio/audio_source.h"
#include "vehicle/car_controller.h"
#include "vehicle/wheel.h"

namespace Torvik {

void CarController::SetUpTransmission() {
    // Reverse sits at index 0 with a negative ratio and neutral at 1 with zero. A main ratio of 4,
    // a reverse of 3 and gears {3, 2} give {-12, 0, 12, 8}.
    AllGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
    for (float ratio : Gearbox.GearsRatio) AllGearsRatio.push_back(ratio * Gearbox.MainRatio);
    // Appends to DriveWheels, so a second call would list the wheels twice.
    std::ranges::copy_if(Wheels, std::back_inserter(DriveWheels), [](auto& wheel) { return wheel->DriveWheel; });
}

// A gear can come from the network, so one that the box does not have counts as neutral.
float CarController::GearRatio(int gear) const {
    return gear >= -1 && gear + 1 < std::ssize(AllGearsRatio) ? AllGearsRatio[gear + 1] : 0;
}

void CarController::SetCurrentGear(int gear) {
    // The event is raised only on a real change, so ShiftByPedals may ask for neutral step after
    // step.
    if (std::exchange(CurrentGear, gear) != gear) OnChangeGearAction.SafeInvoke(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || CurrentGear >= TopGear()) return;
    SetCurrentGear(CurrentGear + 1);
    ChangeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
    if (Gearbox.gearSound) Gearbox.gearSound->Play();
    LogInfo("PLAY");
}

void CarController::PrevGear() {
    if (InChangeGear() || CurrentGear < 0) return;
    SetCurrentGear(CurrentGear - 1);
    ChangeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission() {
    DriveTheWheels();
    if (InChangeGear()) ChangeGearTimer -= kPhysicsStep;
    if (InChangeGear() || !Gearbox.AutomaticGearBox || !IsLocalVehicle) return;
    ShiftByRevs();
    ShiftByPedals();
}

void CarController::DriveTheWheels() {
    const float ratio = GearRatio(CurrentGear);
    const bool engaged = ratio != 0 && !InChangeGear() && (Gearbox.HasRGear || CurrentGear >= 0);
    const float torque = engaged ? CurrentAcceleration * CurrentMotorTorque() * MaxMotorTorque * ratio : 0;
    for (const Ref<Wheel>& wheel : DriveWheels) {
        // A wheel that outruns the engine is held back instead of driven.
        const float lead = wheel->RPM() * ratio / (EngineRPM + 400);
        // At 3600 engine revs, a ratio of 10 and a wheel at 600, the lead is 6000 / 4000 = 1.5 and
        // the torque is multiplied by -0.5. The added 400 gives the wheel some slack and keeps the
        // divisor above zero. In reverse both factors are negative, so the lead is still positive.
        wheel->SetMotorTorque(EngineRPM > 0 && lead >= 1 ? torque * (1 - lead) : torque);
    }
}

void CarController::ShiftByRevs() {
    const bool slipping =
        std::ranges::any_of(DriveWheels, [](auto& each) { return each->ForwardSlipNormalized > 0.9f; });
    const bool grounded = std::ranges::any_of(DriveWheels, [](auto& each) { return each->IsGrounded(); });
    // At a standstill the engine revs freely, and that must not run the box up through its gears.
    const bool underWay = DriveWheelRPM() * GearRatio(CurrentGear) > Engine.RPMToNextGear / 2;
    const bool mayShiftUp = CurrentGear == 0 || (CurrentGear > 0 && CurrentGear < TopGear() && underWay);
    if (grounded && !slipping && mayShiftUp && EngineRPM > Engine.RPMToNextGear) return NextGear();
    // Leaving here in neutral keeps its zero ratio out of the division below.
    if (CurrentGear < 1 || (CurrentGear == 1 && EngineRPM + 10 > Engine.MinRPM)) return;
    // At 3000 revs, going from a ratio of 8 to one of 12 would give 4500. RPMToPrevGearDiff is the
    // margin that keeps the lower gear from shifting straight back up.
    const float revsInLowerGear = EngineRPM / GearRatio(CurrentGear) * GearRatio(CurrentGear - 1);
    if (revsInLowerGear + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear) PrevGear();
}

void CarController::ShiftByPedals() {
    // Once reverse is in, ReadPedals swaps the pedals, so the one that chose it becomes the
    // throttle.
    if (CurrentGear == 0 && CurrentBrake > 0) return SetCurrentGear(-1);
    if (CurrentGear == 0 && CurrentAcceleration > 0) {
        NextGear();
        // NextGear has normally engaged first already, with its delay and sound, and then this
        // raises no second event.
        return SetCurrentGear(1);
    }
    float wheelRevs = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) wheelRevs += wheel->RPM();
    // In reverse, wheels that have stopped turning backwards count as rest even while the car
    // still moves.
    const bool atRest = CurrentSpeed < 1 || (CurrentGear < 0 && wheelRevs >= 0);
    if (atRest && CurrentAcceleration == 0) SetCurrentGear(0);
}

}  // namespace Torvik
