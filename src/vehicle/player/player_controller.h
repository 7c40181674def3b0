#pragma once

#include "vehicle/player/initialize_player.h"

namespace Torvik {

/// The player rig: it binds the input, the camera and the dashboard to one car at a time.
class PlayerController : public InitializePlayer {
public:
    static inline Ref<PlayerController> Instance;  ///< the newest rig

    std::vector<Ref<InitializePlayer>> InitializeObjects;  ///< bound and unbound with the rig, in this order
    bool NeedAddAudiolistinerToCar = true;                 ///< unbinding removes the car's own audio listener
    bool CanExitFromCar = false;
    Event<Ref<CarController>> OnExitAction;  ///< with the car that was left

    /// Instance, or a new rig.
    static Ref<PlayerController> GetOrCreatePlayerController();
    /// A new rig, from the template for this platform.
    static Ref<PlayerController> Create();

    /// Without a vehicle the rig destroys itself.
    bool Initialize(Ref<VehicleControllers> vehicle) override;
    /// Also stops the car's engine.
    void Uninitialize() override;

    /// Binds, and allows leaving again.
    void EnterInCar(Ref<CarController> car);
    /// Does nothing unless CanExitFromCar.
    void ExitFromCar();
    void SetWorldPos(const Object& target) { Owner().SetPose(target.GetPose()); }

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};

/// Takes the audio listener off the car's sounds, when it has any.
void RemoveListenerFrom(CarController& car);

}  // namespace Torvik
