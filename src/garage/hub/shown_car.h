#pragma once

#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/prelude.h"

/// A component of the car on show; empty while there is no car, or it has none.
template <class T>
Ref<T> OnShownCar() {
    return Solvar_SceneManager::Instance()->OnPlayerVehicle<T>();
}

/// Calls an operation of that component, if it is there.
template <class T, class... Args>
void TellShownCar(void (T::*operation)(Args...), Args... args) {
    if (const Ref<T> component = OnShownCar<T>()) (*component.*operation)(args...);
}
