#pragma once

#include "platform/prelude.h"

class Solvar_Demo;
class Solvar_NimbraDemo;
class WalkerDevices;

/// On a touch screen: keeps the on-foot character's devices on the scheme that they have, so that the on-screen
/// controls are never switched away from in the middle of a walk. One of the two controllers is set.
class MobileDisableAutoSwitchControls : public Component {
public:
    Ref<WalkerDevices> playerInput;  ///< taken from the controller once it has the character
    Ref<Solvar_Demo> solvar_demo;
    Ref<Solvar_NimbraDemo> nimbra_demo;

    void DisableAutoSwitchControls();

private:
    void Update() override;
};
