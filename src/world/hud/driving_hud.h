#pragma once

#include "platform/prelude.h"

namespace platform {
class Hexel_VehicleController;
class Slider;
class Solvar_CarControllerV3;
class Solvar_SceneManager;
class Text;
}  // namespace platform
class BikeControl;

/// The driving display: the speed and the gear of any vehicle but the kit car, and the motorbike's on-screen controls.
class BikeCamera : public Component {
public:
    struct Panel {
        Ref<Text> speedText, GearText;
    };

    Ref<Solvar_SceneManager> sceneManager;
    Panel BikeUI, HexeleUI, SolvarUI;
    std::vector<Ref<Object>> cameraSwitchView;
    int Switch = 0;
    float distance = 5;  ///< the longest line of sight
    LayerMask lineOfSightMask;

    /// Binds to the player's vehicle.
    void Booller();

    // Each writes one input of the bound motorbike.
    void BikeAccelForward(float amount);
    void BikeAccelBack(float amount);
    void BikeSteer(float amount);
    void BikeHandBrake(bool HBrakeing);
    /// The rider lies down.
    void BikeYat(bool Yat);
    void BikeShift(bool Shifting);
    /// Toggles the courier pose.
    void BikeKurye();

    void CameraSwitch() { Switch = Switch < std::ssize(cameraSwitchView) ? Switch + 1 : 0; }
    /// How far one can see from `target` along `direction`, up to `distance`.
    float AdjustLineOfSight(Vec3 target, Vec3 direction) const;

private:
    void Update() override;
    void ShowBike();
    void ShowSolvarCar();
    void ShowHexelCar();

    Ref<BikeControl> bikeScript;
    Ref<Solvar_CarControllerV3> solvarController;
    Ref<Hexel_VehicleController> Controller;
};

/// "Vehicle speed": the speed and the revs of one car of the car-controller kit.
class arac_hiz : public Component {
public:
    Ref<Solvar_CarControllerV3> vehicle;
    Ref<Text> hizText;
    Ref<Slider> hizslider;

private:
    void Update() override;
};
