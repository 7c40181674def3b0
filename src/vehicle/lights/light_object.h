#pragma once

#include "platform/core/color.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/lights/car_lighting.h"

namespace platform {
class Animator;
class Light;
struct Material;
}  // namespace platform

namespace Torvik {

/// One lamp: glass that glows, perhaps with a real light. It goes dark when it is broken.
class LightObject : public GlassDO {
public:
    Torvik::CarLightType CarLightType = CarLightType::Main;
    Ref<Light> LightGO;                         ///< on an object of its own, which is switched; optional
    std::shared_ptr<Material> OnLightMaterial;  ///< the lit glass; without it the lamp's own material glows
    bool IsSoftSwitch = false;                  ///< fades
    float OnSwitchSpeed = 10;                   ///< per second
    float OffSwitchSpeed = 2;
    float Intensity = 2;
    bool EnableOnStart = false;
    Color SelectedColor = kWhite;
    bool LightIsOn = false;

    /// `force` skips the fade.
    void Switch(bool on, bool force = false);
    void Switch() { Switch(!LightIsOn, true); }
    void SetLightColor(Color color);
    void SetIntensity(float value);
    /// Gives a soft lamp its lit glass for good, so that only the glow changes.
    void TryInitSoftSwitch();

    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;

private:
    void Start() override;
    Routine Fade();
    void ShowState();
    void UseLitGlass();
    void SetEmission(Color color);
    void SwitchRealLight(bool on);
    Color Glow() const { return SelectedColor * Intensity; }

    Ref<Animator> LightsAnimator;
    Task fade;
    bool hasLitGlass = false;
    bool asked = false;  ///< the state last asked of it, which a broken lamp takes once it is mended
};

}  // namespace Torvik
