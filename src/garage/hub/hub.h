#pragma once

#include "platform/prelude.h"

namespace platform {
class Solvar_ShowroomCamera;
}
class VehicleSelect;

/// The garage's hub: it writes a new player's defaults, and serves the buttons of the garage's screens.
class Main : public Component {
public:
    static inline Ref<Main> MainInstance;

    Ref<VehicleSelect> vehicleSelect;
    Ref<Solvar_ShowroomCamera> orbit;

    void ToggleAutoRotation(bool state);
    void Exit() { Engine::Current().RequestQuit(); }

private:
    void Awake() override;
    void Start() override;
};
