/*
 * Carries the driver's controls over to the bike: held inputs are compared with the last frame's
 * in Update, while single commands such as a gear change arrive through Obey.
 */
#include "world/motorbike/bike_devices.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_car_controller.h"
#include "world/motorbike/bike_control.h"

void BikeDevices::Awake() {
    bike = Owner().Get<BikeControl>();
    switches = Owner().Get<Solvar_CarControllerV3>();
}

void BikeDevices::Update() {
    const DriverInputs now = DriverControls::For(Owner());
    if (now.accelerator != last.accelerator) bike->accelFwd = now.accelerator;
    // The brake becomes a negative throttle: 0.7 gives accelBack -0.7.
    if (now.brake != last.brake) bike->accelBack = -now.brake;
    if (now.steer != last.steer) bike->steerAmount = now.steer;
    if (now.handbrake != last.handbrake) bike->brake = now.handbrake;
    if (now.boost != last.boost) bike->shift = now.boost;
    if (now.horn != last.horn) now.horn ? horn->Play() : horn->Stop();
    last = now;
    // Taken from the bike's state, so braking set by others counts too. While the bike backs up,
    // StepGearbox has made accel positive, so that does not count as braking.
    switches->brakeInput = bike->brake || bike->accel < 0;
}

void BikeDevices::Obey(DriverCommand command) {
    // ShiftUp itself refuses beyond the top gear or too soon after the last change.
    if (command == DriverCommand::NextGear) bike->ShiftUp();
    // By hand the automatic box stops at first: it finds reverse itself, at a standstill.
    if (command == DriverCommand::PrevGear && (bike->currentGear > 1 || !bike->bikeSetting.automaticGear))
        bike->ShiftDown();
    // The rider rights a crashed bike.
    if (command == DriverCommand::Upright) bike->crash = true;
}
