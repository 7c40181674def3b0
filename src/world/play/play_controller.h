#pragma once

#include "world/driver/walker_input.h"

namespace platform {
class Button;
class Solvar_CarControllerV3;
class Solvar_MobileButtons;
class Solvar_SceneManager;
class VirtualCamera;
}  // namespace platform
namespace Torvik {
class GameController;
}
class Animator_Kontrol;
class CarModificationSync;
class Car_Player;
class Solvar_NimbraNetwork;
class ThirdPersonController;
class UIVirtualJoystick;
class WalkerDevices;

/// What the controllers of a single-player and of an online map share: the control set of each kind of vehicle,
/// the character's views on foot, the driving settings, and the buttons of a scene that does not care which of the
/// two it has.
class PlayController : public Component, public IWalkerHost {
public:
    using Objects = std::vector<Ref<Object>>;

    /// One of the two views on foot.
    struct WalkingView {
        Ref<Object> rig;  ///< with its controls
        Ref<VirtualCamera> camera;
        Ref<UIVirtualJoystick> joystick;
    };

    /// The sets that a vehicle's kind flags choose between.
    enum class ControlSet { None, Car, Bike, Hexel, Kit };
    /// The doors and lids of the cabin panel.
    enum class Lid { FrontLeft, FrontRight, RearLeft, RearRight, Hood, Trunk };

    /// The first of `Vehicle`, `bike`, `hexel_car` (only when `ownsHexel`) and `isVekrin` that the vehicle has.
    static ControlSet ChooseControlSet(const Solvar_NimbraNetwork& kind, bool ownsHexel);

    Ref<Solvar_SceneManager> sceneManager;

    // The control sets.
    Ref<Object> solvar_Camera;                             ///< of every kind but the kit car
    Ref<Object> arabaKontrol, motorKontrol, hexelKontrol;  ///< of a `Vehicle`, the motorbike and a `hexel_car`
    Objects grafikteAraba, grafiktekiHexel;                ///< their entries in the settings
    Objects vekrinAktifken;                                ///< the kit car's
    Ref<Torvik::GameController> Vekrin_Controller;
    Ref<Solvar_MobileButtons> mobileButtons;
    Ref<Object> gradualgas, normalgas, gear;

    Ref<Button> in_Buton;  ///< gets out; usable at a standstill
    WalkingView tps, fps;
    Ref<Object> DroneController, drone;

    Ref<Solvar_NimbraNetwork> nimbraNetwork;  ///< the vehicle's, once it has been found
    Ref<WalkerDevices> playerInput;           ///< the devices of its character on foot, from then on
    Ref<CarModificationSync> rpc_modifiye;
    int selectedBehaviorIndex = 0;
    Event<> VehicleFound;  ///< its controls have been switched on

    /// Gets out of the car, and into it.
    virtual void arabadan_in() = 0;
    virtual void arabaya_bin() = 0;
    /// The first-person view on foot, and the third-person one.
    void kameraDegis() { UseView(fps, tps); }
    void TPS_kameraDegis() { UseView(tps, fps); }
    /// The drone on, or off. While it flies, a kit car's controls are put away, so that its keys fly the drone only.
    void ShowDrone(bool shown);
    /// Opens a door or lid, or shuts it.
    virtual void ToggleLid(Lid lid) = 0;
    /// The character next to the car sits down, or stands up.
    virtual void Sit(bool seated) = 0;
    /// Takes up the tea, or puts it down.
    virtual void Ic(bool ic) = 0;

    void GearToggle(bool on);
    void GradualToggle(bool on);
    virtual void SetBehavior(int index) = 0;
    void InitBehavior();
    /// 0 arrows, 1 tilt, 2 steering wheel, 3 joystick; any other index changes nothing.
    void SetMobileController(int index);
    void SetQuality(int index);

    /// A new vehicle for the player.
    virtual void Spawn() = 0;
    void RestartScene();
    virtual void Quit() = 0;

    Ref<PrimsetInputs> WalkerInput() const override { return primset; }

protected:
    /// Puts the drone where it starts, as it is switched on, and where it lands.
    virtual void PlaceDrone(bool shown) = 0;
    /// Takes the player's parts and character from the scene's player vehicle.
    void FindParts();
    /// Switches on the vehicle's set, and says which.
    ControlSet SwitchOnControls(bool ownsHexel);
    /// Greys the way out of the car while it moves faster than 1 km/h.
    void GateGetOut(const Solvar_CarControllerV3& vehicle);
    /// Puts the character down at the car's door, facing as the car does.
    void StepOut();
    void SetWalking(bool onFoot);

    Ref<Car_Player> player;
    Ref<PrimsetInputs> primset;
    Ref<ThirdPersonController> third_Person;
    Ref<Animator_Kontrol> animator_Kontrol;

private:
    void StartKitCar();
    void UseView(const WalkingView& view, const WalkingView& other);
};
