#pragma once

#include "platform/prelude.h"

namespace platform {
class Hexel_CameraInsideVehicle;
class Hexel_VehicleController;
}  // namespace platform

/// On every vehicle's root: says which kind of vehicle it is, and whether it is this player's.
class Solvar_NimbraNetwork : public Component {
public:
    // Exactly one of these is set.
    bool Vehicle = false;    ///< a car of the car-controller kit
    bool bike = false;       ///< the motorbike
    bool hexel_car = false;  ///< a car of the vehicle-physics kit
    bool isVekrin = false;   ///< a kit car

    // The delivery kinds.
    bool isTir = false;  ///< truck
    bool isTractor = false;
    bool isUzunTir = false;        ///< long truck
    bool isTransit = false;        ///< van
    bool isKapaliTransit = false;  ///< closed van
    bool isMagir = false;          ///< the further truck

    /// Set for a `hexel_car` outside a room, and for an owned `Vehicle` or `bike` while connected. For any other
    /// case, ask the network view.
    bool isMinee = false;

    // Of a `hexel_car`. The two objects are optional, and shown only to the owner.
    Ref<Hexel_VehicleController> hexelController;
    Ref<Hexel_CameraInsideVehicle> cameraInside;
    Ref<Object> kamera;               ///< its own camera
    Ref<Object> Hexel_gostergeFalan;  ///< its gauges

    Ref<Object> icObjeler;  ///< interior objects, hidden on other players' copies

    /// Tells the player's own `hexel_car` whether the camera is in its cabin.
    void UpdateInside(bool inside);

private:
    void Awake() override;
    void Start() override;
    bool IsOwned() const;
};
