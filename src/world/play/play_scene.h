#pragma once

#include "world/driver/walker_input.h"

namespace platform {
class Button;
class Solvar_MobileButtons;
class Solvar_SceneManager;
class Toggle;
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

/// The controller of a single-player map. It waits for the player's vehicle, switches on the controls of its kind,
/// and serves the map's buttons.
class Solvar_Demo : public Component, public IWalkerHost {
public:
    using Objects = std::vector<Ref<Object>>;

    /// One of the two views on foot.
    struct WalkingView {
        Ref<Object> rig;  ///< with its controls
        Ref<VirtualCamera> camera;
        Ref<UIVirtualJoystick> joystick;
    };

    Ref<Solvar_SceneManager> sceneManager;
    Ref<Object> spawnPos;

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
    Ref<Object> Traffic;
    Ref<Object> Grafik_Panel, Oynanış_Panel;  ///< the graphics and gameplay tabs of the settings
    Ref<Toggle> grafic_Toggle, oynanış_Toggle;

    Ref<Solvar_NimbraNetwork> nimbraNetwork;  ///< the vehicle's, once it has been found
    Ref<CarModificationSync> rpc_modifiye;
    int selectedVehicleIndex = 0, selectedBehaviorIndex = 0;
    Event<> VehicleFound;  ///< its controls have been switched on

    /// Gets out of the car, and into it.
    void arabadan_in();
    void arabaya_bin();
    /// The first-person view on foot, and the third-person one.
    void kameraDegis() { UseView(fps, tps); }
    void TPS_kameraDegis() { UseView(tps, fps); }
    /// The drone on, and off.
    void DroneAktif_Et();
    void DroneKapat() { ShowDrone(false); }

    // The front left, front right, rear left and rear right doors.
    void SolToggle();
    void SagToggle();
    void arka_SolToggle();
    void arka_SagToggle();
    /// The trunk.
    void KaputToggle();
    /// The hood.
    void On_KaputToggle();
    /// Sits down, stands up, and takes up the tea or puts it down.
    void otur_Button();
    void kalk_Button();
    void Ic(bool ic);

    void GearToggle(bool on) { gear->SetActive(on); }
    void GradualToggle(bool on);
    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    void SetBehavior(int index);
    void InitBehavior();
    void SetMobileController(int index);
    void SetQuality(int index);
    void SetTexture(int index);
    /// The graphics tab, and the gameplay tab.
    void SetGRafik(Ref<Toggle> toggle);
    void SetOynanis(Ref<Toggle> toggle);
    void Trafic(bool on) { Traffic->SetActive(on); }

    /// Replaces the player's vehicle with a new one at the spawn point.
    void Spawn();
    void RestartScene();
    void Quit() { Engine::Current().RequestQuit(); }

    Ref<PrimsetInputs> WalkerInput() const override { return primset; }

private:
    void Start() override;
    void InvokeUpdate();
    void SwitchOnControls();
    void StartKitCar();
    void FindParts();
    void SetOnFoot(bool onFoot);
    void UseView(const WalkingView& view, const WalkingView& other);
    void ShowDrone(bool shown);

    Ref<Car_Player> player;
    Ref<PrimsetInputs> primset;
    Ref<ThirdPersonController> third_Person;
    Ref<Animator_Kontrol> animator_Kontrol;
};
