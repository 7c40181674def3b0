#pragma once

#include "control/network/replica_pose.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/net/network_view.h"
#include "vehicle/lights/car_lighting.h"

namespace platform {
class AudioSource;
}

namespace platform {
class Hexel_CameraInsideVehicle;
class Hexel_VehicleController;
class Rigidbody;
}  // namespace platform
class BikeControl;
class CarModificationSync;

/// On every vehicle's root: says which kind of vehicle it is, whether it is this player's, and streams its state to
/// the other players' copies, which follow it.
class Solvar_NimbraNetwork : public Component, public INetworkObserved {
public:
    static constexpr int kMostGears = 16;  ///< a received gear, direction or cargo beyond it is none

    // The delivery kinds.
    bool isTir = false;  ///< truck
    bool isTractor = false;
    bool isUzunTir = false;  ///< long truck
    bool isTransit = false;  ///< van
    // Exactly one of the four kinds is set.
    bool isVekrin = false;         ///< a kit car
    bool isMagir = false;          ///< the further truck
    bool isKapaliTransit = false;  ///< closed van

    // Of a `hexel_car`. The two objects are optional, and shown only to the owner.
    Ref<Hexel_VehicleController> hexelController;
    Ref<Object> kamera;               ///< its own camera
    Ref<Object> Hexel_gostergeFalan;  ///< its gauges
    bool hexel_car = false;           ///< a car of the vehicle-physics kit
    bool bike = false;                ///< the motorbike
    bool Vehicle = false;             ///< a car of the car-controller kit

    /// This client's own `Vehicle` or `bike`, or its `hexel_car` outside a room. For any other case, ask the view.
    bool isMinee = false;

    Ref<CarModificationSync> rpcModifiye;  ///< carries the doors; found on the vehicle
    Ref<Solvar_CarControllerV3> carController;
    Ref<BikeControl> bikeControl;
    Ref<Rigidbody> rigid;

    ReplicaPose pose;  ///< what the owner last sent

    // What the owner's driver does, as last received. On a motorbike `clutchInput` is its wheelie.
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
    bool hornInput = false;
    int gear = 0;
    int direction = 1;
    bool changingGear = false, semiAutomaticGear = false;
    float fuelInput = 1;
    bool engineRunning = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    bool Yat = false;        ///< "lying": the rider is down
    bool KuryeBool = false;  ///< the courier pose
    bool EmojiVer = false;   ///< "give emoji"
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;

    Ref<Object> Oyuncu_isim_Panel;             ///< "player name panel", over other players' vehicles
    Ref<Torvik::CarLighting> Vekrin_carLight;  ///< a kit car's lights; found on the vehicle
    Ref<Hexel_CameraInsideVehicle> cameraInside;
    Ref<Object> icObjeler;                   ///< interior objects, hidden on other players' copies
    bool mainLights = false, brake = false;  ///< a kit car's lights, as last received
    Torvik::TurnsStates turnsState = Torvik::TurnsStates::Off;

    /// Takes the live inputs and the pose, as the stream would send them.
    void GetValues();
    /// Tells the player's own `hexel_car` whether the camera is in its cabin.
    void UpdateInside(bool inside);
    void OnSerializeView(NetworkStream& stream) override;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    bool IsOwned() const { return Owner().Get<NetworkView>()->IsMine(); }
    void TakeController();
    void FollowOwner();
    void DriveReplica();
    void RideReplica();
    void LightReplica();
    /// Each block, in both directions: the owner writes the first of each pair, a replica reads into the second.
    template <class Sync>
    bool CarBlock(Sync&& sync);
    template <class Sync>
    bool BikeBlock(Sync&& sync);
    template <class Sync>
    bool PoseOnly(Sync&& sync);
    template <class Sync>
    bool Doors(Sync&& sync);
    template <class Sync>
    bool PoseAndDoors(Sync&& sync) {
        return PoseOnly(sync) && Doors(sync);
    }
    template <class Sync>
    bool HexelBlock(Sync&& sync);
    template <class Sync>
    bool KitBlock(Sync&& sync);
    template <class Sync>
    bool Blocks(Sync&& sync);
};

/// A vehicle-physics car's lamps, brake and horn, which follow its car-controller switches and its pedals. They go
/// in a record of their own, after the vehicle's state, whose layout stays as other players expect it.
class HexelLampStream : public Component, public INetworkObserved {
public:
    void OnSerializeView(NetworkStream& stream) override;

private:
    void Awake() override { Owner().Get<NetworkView>()->Observe(this); }
    template <class Sync>
    bool Lamps(Sync&& sync);
};

/// The motorbike's horn, in a record of its own after the vehicle's state: other players hear it too.
class BikeHornStream : public Component, public INetworkObserved {
public:
    void OnSerializeView(NetworkStream& stream) override;

private:
    void Awake() override;

    Ref<AudioSource> horn;
    bool sounding = false;  ///< as last received
};
