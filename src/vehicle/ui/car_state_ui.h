#pragma once

#include "platform/core/color.h"
#include "vehicle/player/initialize_player.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvik {

class DamageableObject;
class RevScale;

/// The dashboard on the screen: speed, gear, revs, turbo, boost, warning lamps and a map of the damage.
class CarStateUI : public InitializePlayer {
public:
    enum class RpmState { Low, Medium, High };

    float UpdateSpeedTime = 0;  ///< seconds between changes of the speed's text
    Ref<Text> CurrentSpeedText, CurrentGearText, MeasurementUnits;

    Ref<RevScale> Scale;  ///< optional
    Ref<Object> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0, MaxRpmArrowAnle = 0;
    Ref<Image> FillTachometrImage;
    float ZeroRpmFill = 0, MaxRpmFill = 0;
    Ref<Image> GearCircleImage, ArrowImage;  ///< they and the gear's text take the colour of the revs
    Color LowRpmColor, MediumRpmColor, HighRpmColor;
    float ChangeColorSpeed = 10;  ///< a second

    Ref<Object> TurboStateGO, BoostStateGO;  ///< shown for an engine that has them
    Ref<Object> TurboArrowTransform;
    float ZeroTurboAngle = 0, MaxTurboAngle = -90;
    Ref<Image> BoostFillImage;
    float ZeroBoostFillAmount = 0, MaxBoostFillAmount = 1;

    Ref<Image> ABSIcon, TCSIcon, HandbrakeIcon;  ///< optional; only their alpha is set

    Ref<Image> WheelImageRef;  ///< copied for each wheel
    Ref<Image> EngineImage;
    Color FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;
    float MaxLocalDistanceBetweenWheels = 20;  ///< the damage map's radius

    bool Initialize(Ref<VehicleControllers> vehicle) override;
    void Uninitialize() override;

private:
    void Awake() override;
    void Update() override;
    void UpdateSpeed();
    void UpdateGear();
    void UpdateRevs();
    void UpdateRevColor();
    Routine FadeRevColor(Color target);
    void SetRevColor(Color color) const;
    void UpdateTurboAndBoost() const;
    void UpdateLamps() const;

    void BuildDamageMap();
    Ref<Image> CopyWheelImage(std::size_t index) const;
    void Watch(Ref<DamageableObject> part, Ref<Image> image);
    Color HealthColor(float health) const;

    float UpdateSpeedTimer = 0;
    float RPMPercent = 0;
    RpmState CurrentRpmState = RpmState::Low;
    Task colorFade;
    std::vector<Ref<Image>> WheelImages;
    std::vector<Ref<DamageableObject>> watched;
};

}  // namespace Torvik
