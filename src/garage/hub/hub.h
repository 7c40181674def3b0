#pragma once

#include "paint/paint_widgets.h"
#include "tuning/tuning_widgets.h"

namespace platform {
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

    std::vector<Ref<Object>> kapanacaklar;  ///< "those to close"

    /// "Update": one more refresh, a second from now.
    void guncelle();
    void SetTrue(Ref<Object> object) { object->SetActive(true); }
    void ToggleObject(Ref<Object> object) { object->SetActive(!object->ActiveSelf()); }
    /// Hides all of `kapanacaklar`.
    void SetFalse() { SetActive(kapanacaklar, false); }
    void Exit() { Engine::Current().RequestQuit(); }

    /// Has the car on show read its stored parts.
    void SaveModifiye();
    // "Open the back" and "close the back": the trunk of the car on show.
    void arkayiAc() { SetTrunk(true); }
    void arkayiKapat() { SetTrunk(false); }

    // The views of the car.
    Ref<Camera> cameraBakis;              ///< the orbit's
    std::array<Ref<Camera>, 8> cameras;   ///< the cabin's details, in the order of the operations below
    Ref<Object> kavor_Pos, delvo131_Pos;  ///< where two models have their steering wheel seen from; optional
    void ToggleAutoRotation(bool state);
    /// "The other one": back to the orbit.
    void diger();
    // Each goes back to the orbit, and moves it.
    void SetHorizontal(float degrees);
    void SetVertical(float degrees);
    void SetDistancee(float metres);
    // The steering wheel, door speakers, tape deck, seats, three gauge sets and floor mats.
    void SetSteer();
    void SetOnHoparlor() { ShowDetail(1); }
    void SetTeyip() { ShowDetail(2); }
    void SetKoltuk() { ShowDetail(3); }
    void SetSaat() { ShowDetail(4); }
    void SetSaat1() { ShowDetail(5); }
    void SetSaat_2() { ShowDetail(6); }
    void SetPaspas() { ShowDetail(7); }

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
    void Refresh();
    void SetTrunk(bool open);
    void ShowOrbit(std::size_t detailsToClose);
    void ShowDetail(std::size_t view);
};
