#pragma once

#include "world/play/play_controller.h"

namespace platform {
class Toggle;
}

/// The controller of a single-player map. It waits for the player's vehicle, switches on the controls of its kind,
/// and serves the map's buttons.
class Solvar_Demo : public PlayController {
public:
    Ref<Object> spawnPos;
    Ref<Object> Traffic;
    Ref<Object> Grafik_Panel, Oynanış_Panel;  ///< the graphics and gameplay tabs of the settings
    Ref<Toggle> grafic_Toggle, oynanış_Toggle;
    int selectedVehicleIndex = 0;

    void arabadan_in() override;
    void arabaya_bin() override { SetOnFoot(false); }
    /// The drone on, and off. It starts at the car's door, and lands where it is.
    void DroneAktif_Et() { ShowDrone(true); }
    void DroneKapat() { ShowDrone(false); }

    // The front left, front right, rear left and rear right doors.
    void SolToggle() { ToggleLid(Lid::FrontLeft); }
    void SagToggle() { ToggleLid(Lid::FrontRight); }
    void arka_SolToggle() { ToggleLid(Lid::RearLeft); }
    void arka_SagToggle() { ToggleLid(Lid::RearRight); }
    /// The trunk.
    void KaputToggle() { ToggleLid(Lid::Trunk); }
    /// The hood.
    void On_KaputToggle() { ToggleLid(Lid::Hood); }
    void ToggleLid(Lid lid) override;
    /// Sits down, stands up, and takes up the tea or puts it down.
    void otur_Button() { Sit(true); }
    void kalk_Button() { Sit(false); }
    void Sit(bool seated) override;
    void Ic(bool ic) override;

    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    /// Chooses a behaviour, and applies it at once.
    void SetBehavior(int index) override;
    void SetTexture(int index);
    /// The graphics tab, and the gameplay tab.
    void SetGRafik(Ref<Toggle> toggle);
    void SetOynanis(Ref<Toggle> toggle);
    void Trafic(bool on) { Traffic->SetActive(on); }

    /// Replaces the player's vehicle with a new one at the spawn point.
    void Spawn() override;
    void Quit() override { Engine::Current().RequestQuit(); }

private:
    void Start() override;
    void PlaceDrone(bool shown) override;
    void InvokeUpdate();
    void SetOnFoot(bool onFoot);
};
