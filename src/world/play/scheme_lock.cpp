/*
 * Tries each frame to take playerInput from the controller, solvar_demo before nimbra_demo, and
 * stops looking once it has one. Until then DisableAutoSwitchControls has no effect.
 */
#include "world/play/scheme_lock.h"

#include "world/driver/walker_devices.h"
#include "world/play/online_play.h"
#include "world/play/play_scene.h"

void MobileDisableAutoSwitchControls::Update() {
    if (playerInput) return;
    if (solvar_demo)
        playerInput = solvar_demo->playerInput;
    else if (nimbra_demo)
        playerInput = nimbra_demo->playerInput;
}

void MobileDisableAutoSwitchControls::DisableAutoSwitchControls() {
    if (playerInput) playerInput->neverAutoSwitchControlSchemes = true;
}
