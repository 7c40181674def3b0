#pragma once

#include "platform/kits/solvar_car_controller.h"
#include "platform/scene/object.h"

namespace platform {

class Solvar_Camera;

/// Knows the vehicles of the active scene.
class Solvar_SceneManager : public Component {
public:
    /// The scene's manager; one is made when it has none.
    static Ref<Solvar_SceneManager> Instance();

    Ref<Solvar_CarControllerV3> activePlayerVehicle;  ///< the local player's
    Ref<Solvar_Camera> activePlayerCamera;
    std::vector<Ref<Solvar_CarControllerV3>> allVehicles;  ///< oldest first
    bool registerLastSpawnedVehicleAsPlayerVehicle = false;

    /// Makes the vehicle the player's and the camera's target, and gives the player control of it.
    void RegisterPlayer(Ref<Solvar_CarControllerV3> vehicle);
    /// Builds the template at that address; empty when there is none.
    Ref<Solvar_CarControllerV3> Spawn(std::string_view address, Pose pose, bool registerAsPlayer, bool controllable,
                                      bool engineRunning);

    /// The `T` on the player's vehicle; empty when there is no vehicle or it has none.
    template <class T>
    Ref<T> OnPlayerVehicle() const {
        return activePlayerVehicle ? activePlayerVehicle->Owner().Get<T>() : nullptr;
    }

private:
    friend class Solvar_CarControllerV3;

    void Enrol(Ref<Solvar_CarControllerV3> vehicle);
    static void Forget(const Solvar_CarControllerV3* vehicle);

    static inline Ref<Solvar_SceneManager> instance;
};

}  // namespace platform
