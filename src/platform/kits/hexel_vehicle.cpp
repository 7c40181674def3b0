/*
 * Feeds the drivetrain from the player's controls or from relayed inputs each physics step, and
 * muffles the sound mixer inside the cabin.
 */
#include "platform/kits/hexel_vehicle.h"

#include "platform/audio/audio_mixer.h"
#include "platform/kits/driver_controls.h"

namespace platform {

void Hexel_VehicleController::FixedUpdate() {
    DriverInputs inputs = input.ver ? DriverControls::For(Owner()) : relayed;
    if (!steering.isMine) inputs.steer = 0;
    powertrain->Obey(inputs);
}

void Hexel_CameraInsideVehicle::UpdateInside() {
    // The mixer is written just when the flag has changed, so repeated calls cost little.
    if (std::exchange(muffling, isInsideVehicle) == isInsideVehicle) return;
    AudioMixer& mixer = The<AudioMixer>();
    mixer.SetFloat("attenuation", muffling ? -5 : 0);
    mixer.SetFloat("lowPassFrequency", muffling ? 1700 : 22000);
    mixer.SetFloat("lowPassQ", muffling ? 0.5f : 1);
}

void Hexel_CameraInsideVehicle::OnDisable() {
    // Clearing the flag first makes the update restore the open-air sound.
    isInsideVehicle = false;
    UpdateInside();
}

}  // namespace platform
