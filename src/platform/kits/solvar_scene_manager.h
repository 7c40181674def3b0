#pragma once

#include "platform/kits/solvar_car_controller.h"
#include "platform/scene/object.h"

namespace platform {

/// Knows the vehicles of the active scene.
class Solvar_SceneManager : public Component {
public:
    /// The scene's manager; one is made when it has none.
    static Ref<Solvar_SceneManager> Instance();

    Ref<Solvar_CarControllerV3> activePlayerVehicle;  ///< the local player's

    /// The `T` on the player's vehicle; empty when there is no vehicle or it has none.
    template <class T>
    Ref<T> OnPlayerVehicle() const {
        return activePlayerVehicle ? activePlayerVehicle->Owner().Get<T>() : nullptr;
    }

private:
    static inline Ref<Solvar_SceneManager> instance;
};

}  // namespace platform
