#pragma once

#include "paint/paint_widgets.h"
#include "tuning/tuning_widgets.h"

namespace platform {
class Animator;
class Camera;
class Solvar_ShowroomCamera;
}  // namespace platform
class VehicleSelect;
class Vekrin_Suspansiyon;

/// The garage's hub: it writes a new player's defaults, and serves the buttons of the garage's screens.
class Main : public Component, public PaintWidgets, public TuningWidgets {
public:
    static inline Ref<Main> MainInstance;

    Ref<VehicleSelect> vehicleSelect;
    Ref<Solvar_ShowroomCamera> orbit;

    void Exit() { Engine::Current().RequestQuit(); }
    /// Catches up with the showroom, as it does every second.
    void Refresh();
    /// "Update": does so once more, a second from now.
    void guncelle();
    void SaveModifiye();
    // "Open the rear", and shut it: the trunk of the car on show.
    void arkayiAc() { OpenTrunk(true); }
    void arkayiKapat() { OpenTrunk(false); }

    // Panels.
    std::vector<Ref<Object>> kapanacaklar;  ///< "those to be closed"
    void SetTrue(Ref<Object> object) { object->SetActive(true); }
    void ToggleObject(Ref<Object> object) { object->SetActive(!object->ActiveSelf()); }
    void SetFalse() { SetActive(kapanacaklar, false); }

    // Cameras.
    Ref<Camera> cameraBakis;              ///< the orbit view
    std::array<Ref<Camera>, 8> cameras;   ///< close-ups in the cabin, in the order of the operations below
    Ref<Object> kavor_Pos, delvo131_Pos;  ///< whence two models' steering wheels are seen
    void SetSteer();
    void SetOnHoparlor() { CloseUp(1); }
    void SetTeyip() { CloseUp(2); }
    void SetKoltuk() { CloseUp(3); }
    void SetSaat() { CloseUp(4); }
    void SetSaat1() { CloseUp(5); }
    void SetSaat_2() { CloseUp(6); }
    void SetPaspas() { CloseUp(7); }
    /// "The other": back to the orbit view.
    void diger() { ShowOrbit(8); }
    // These steer the orbit view, and switch off the first five close-ups.
    void SetHorizontal(float value);
    void SetVertical(float value);
    void SetDistancee(float value);
    void ToggleAutoRotation(bool state);

    // Paint and skin. These act on the car on show.
    std::string skinAddress;            ///< of the folder that skins come from; empty switches downloads off
    Ref<InputField> textureInputField;  ///< the name of the skin to download
    /// Downloads the named skin.
    void textureUygula();
    /// Deletes the skin.
    void textureSil();
    /// Saves the body's paint and the interior light.
    void SaveColor();
    /// Saves the rims' paint.
    void SaveJant();
    /// Saves the window tint.
    void SaveCam();

    // The stance of a kit car. Each passes its slider's value on.
    Ref<::Vekrin_Suspansiyon> Vekrin_Suspansiyon;  ///< of the car on show
    void Vekrin_FrontCamber(float value);
    void Vekrin_RearCamber(float value);
    void Vekrin_FrontOffset(float value);
    void Vekrin_RearOffset(float value);
    void Vekrin_FrontDistance(float value);
    void Vekrin_RearDistance(float value);
    void Vekrin_FrontWheelScale(float value);
    void Vekrin_RearWheelScale(float value);
    void SaveVekrin_Suspansion();

    // The other kinds' tuning. Each does nothing unless such a car is on show, and every reset also saves.
    void SaveSolvar_Suspan();
    /// Gives a kit car or a car-controller car the stance that it came with.
    void ResetStance();
    void SaveWheel();
    void ResetWheel();
    void saveRatio();
    void resetRatio();
    /// Saves the differentials and the axles.
    void saveDifferantials();
    void Power_Reset();
    void FrontAxle_Reset();
    void RearAxle_Reset();
    /// "Centre active": opens the editor of the centre of mass, with the handle at the stored centre.
    void CenterAktif();
    /// Closes it.
    void CenterDeAktif();
    void SaveCenter();
    void resetCenter();

private:
    void Awake() override;
    void Start() override;
    void OpenTrunk(bool open);
    void CloseUp(int index);
    Solvar_ShowroomCamera& ShowOrbit(int closeUpsOff);

    Ref<Animator> tempraAnim;  ///< the shown car's trunk
};
