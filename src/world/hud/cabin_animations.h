#pragma once

#include "platform/prelude.h"

namespace platform {
class Animator;
class Image;
class Solvar_SceneManager;
}  // namespace platform
class Car_Player;

/// "Animations": makes the driver of the player's vehicle work the pedals and the switches.
class Animasyonlar : public Component {
public:
    Ref<Solvar_SceneManager> SceneManager;

    // The accelerator and the brake, pressed and let go.
    void GazVer() { SetFoot(1); }
    void GazCek() { SetFoot(0); }
    void FrenVer() { SetFoot(-0.5f); }
    void FrenBirak() { SetFoot(0); }
    // The horn, pressed and let go.
    void KamyonKorna() { SetHorn(true); }
    void KamyonKornaCek() { SetHorn(false); }
    // A second's reach for the indicator, the radio, the hazard lights and the headlights.
    void SagSinyalAnim() { StartRoutine(Pulse("SagSinyal")); }
    void radyo() { StartRoutine(Pulse("radyo")); }
    void Dortlu() { StartRoutine(Pulse("Dortlu")); }
    void KamyonFar() { StartRoutine(Pulse("far")); }

private:
    Ref<Animator> FirstActive(std::vector<Ref<Animator>> Car_Player::*list) const;
    void SetFoot(float value);
    void SetHorn(bool pressed);
    Routine Pulse(const char* parameter);
};

/// "Animation manager": opens and shuts the sunroof, the front doors and the trunk of one fixed vehicle.
class Animasyon_Yonetici : public Component {
public:
    Ref<Animator> sanrufAnimator, onSagAnimator, onSolAnimator, BagajAnimator;

    void SanrufToggle(bool on);
    void OnSagToggle(bool on);
    void OnSolToggle(bool on);
    void BagajToggle(bool on);
};

/// "Car or bike": hides and shows the buttons that belong to the kind of the player's vehicle.
class ArabaMotor : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    Ref<Solvar_SceneManager> sceneManager;
    Objects arabaButonlarKapat, motorButonlarKapat, hexelButonlarKapat, VEKRINButonlarKapat;
    Objects arabaButonlarAc, motorButonlarAc, hexelButonlarAc, VEKRINButonlarAc;

    /// "Close the buttons": those of the first kind that the vehicle has, in the order car, motorbike,
    /// vehicle-physics car, kit car.
    void ButonKapa();
    /// "Open the buttons": those of every kind that it has.
    void ButonAc();

private:
    /// Whether the player's vehicle is a car, a motorbike, a vehicle-physics car and a kit car.
    std::array<bool, 4> Kinds() const;
};

/// "Button hider": makes the steering controls invisible, while they go on working.
class buton_Gizleci : public Component {
public:
    Ref<Image> handlerimage, steerimage, hexelsteerimage;

    void ButonGizle(bool visible);
};

/// "Button closer": hides one list of objects, and shows another.
class Buton_Kapatıcı : public Component {
public:
    std::vector<Ref<Object>> kapanacaklar, acilacaklar;

    void SetFalse() { SetActive(kapanacaklar, false); }
    void SetTrue() { SetActive(acilacaklar, true); }
};
