/*
 * Links the kit's public fields to a drivetrain in each physics step. For a `Vehicle` the data
 * flows one of two ways: under the player, the driver's controls go to the drivetrain and the
 * fields report the outcome; under an external controller, the fields are the orders and are
 * written into the drivetrain. Other vehicles only get their speed and, with a drivetrain, their
 * engine state kept up.
 */
#include "platform/kits/solvar_car_controller.h"

#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/driver_controls.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/kits/solvar_settings.h"
#include "platform/physics/rigidbody.h"

namespace platform {

void Solvar_CarControllerV3::Awake() {
    body = Owner().Get<Rigidbody>();
    Solvar_SceneManager::Instance()->Enrol(this);
}

void Solvar_CarControllerV3::OnDestroy() { Solvar_SceneManager::Forget(this); }

void Solvar_CarControllerV3::OnDisable() {
    // FixedUpdate no longer replaces the command once this is off, so the brake stays on.
    if (Vehicle && drivetrain) drivetrain->command = {.brake = 1};
}

void Solvar_CarControllerV3::SetCanControl(bool state) {
    if (Vehicle) canControl = state;
}

void Solvar_CarControllerV3::SetEngine(bool running) {
    if (Vehicle) engineRunning = running;
}

void Solvar_CarControllerV3::CycleHeadLights() {
    // The second line relies on the new high beam value. From low beam, high turns on and keeps
    // low on; from both, high turns off and low follows.
    highBeamHeadLightsOn = lowBeamHeadLightsOn && !highBeamHeadLightsOn;
    lowBeamHeadLightsOn = !lowBeamHeadLightsOn || highBeamHeadLightsOn;
}

void Solvar_CarControllerV3::ToggleIndicators(IndicatorsOn which) {
    indicatorsOn = indicatorsOn == which ? IndicatorsOn::Off : which;
}

void Solvar_CarControllerV3::FixedUpdate() {
    if (body) speed = Length(body->velocity) * 3.6f;
    if (!drivetrain) return;
    engineRPM = drivetrain->engine.rpm;
    drivetrain->engine.running = engineRunning;
    if (!Vehicle) return;
    drivetrain->aids = The<Solvar_Settings>().Behavior();
    drivetrain->shiftsItself = !externalController;
    externalController ? FollowInputs() : FollowPlayer();
}

void Solvar_CarControllerV3::FollowPlayer() {
    // Without control the drivetrain is given empty inputs, so that the last ones do not linger.
    drivetrain->Obey(canControl ? DriverControls::For(Owner()) : DriverInputs{});
    const DriveCommand& command = drivetrain->command;
    const Transmission& gearbox = drivetrain->transmission;
    throttleInput = command.throttle;
    brakeInput = command.brake;
    steerInput = command.steer;
    handbrakeInput = command.handbrake;
    boostInput = command.boost;
    hornInput = command.horn;
    clutchInput = gearbox.gear == 0;
    fuelInput = engineRunning;
    // The fields count gears from 0, the gearbox from 1. Neutral and reverse both show as 0 and
    // are told apart by `clutchInput` and `direction`.
    currentGear = std::max(gearbox.gear - 1, 0);
    direction = gearbox.gear < 0 ? -1 : 1;
    changingGear = gearbox.IsShifting();
    semiAutomaticGear = gearbox.holdLeft > 0;
}

void Solvar_CarControllerV3::FollowInputs() {
    drivetrain->command = {.throttle = Clamp01(throttleInput) * Clamp01(fuelInput),
                           .brake = Clamp01(brakeInput),
                           .handbrake = Clamp01(handbrakeInput),
                           .boost = Clamp01(boostInput),
                           .steer = Clamp(steerInput, -1, 1),
                           .horn = hornInput};
    Transmission& gearbox = drivetrain->transmission;
    // A `currentGear` of 2 becomes the gearbox's 3, and numbers beyond the top gear are held to
    // it.
    const int forwardGear = std::clamp(currentGear, 0, gearbox.TopGear() - 1) + 1;
    // A pressed clutch means neutral and goes before reverse.
    gearbox.gear = clutchInput > 0.5f ? 0 : direction < 0 ? -1 : forwardGear;
    // The shift time is set to its full length in each step, so the shift lasts until the flag is
    // cleared.
    gearbox.shiftLeft = changingGear ? gearbox.shiftTime : 0;
}

}  // namespace platform
