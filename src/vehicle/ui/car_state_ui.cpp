/*
 * Shows the state of one vehicle on the dashboard. Initialize fits the display to the vehicle and
 * builds the damage map, Update refreshes the readings, and Uninitialize drops the subscriptions
 * and the wheel images that Initialize made. Speed and the damage map work for any vehicle, while
 * gear, revs, turbo, boost and lamps need a Car. The damage colours follow the parts' health
 * events and not Update.
 */
#include "vehicle/ui/car_state_ui.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle/ui/needle.h"
#include "vehicle/ui/rev_scale.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

constexpr std::string_view NeutralGear = "N", RearGear = "R";

// Below the cut-off.
constexpr float kHighRpmMargin = 300;
constexpr float kMediumRpmMargin = 1500;

// A second.
constexpr float kNeedleRate = 15;
constexpr float kLampFadeRate = 10;

void UpdateLamp(const Ref<Image>& lamp, bool lit) {
    // Lights up at once but fades out, from full in a tenth of a second.
    if (lamp) lamp->SetAlpha(lit ? 1 : MoveTowards(lamp->color.a, 0, Time().delta * kLampFadeRate));
}

}  // namespace

void CarStateUI::Awake() {
    // Read once, so a later change of the setting does not reach this label.
    MeasurementUnits->SetText(B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? "kmh" : "mph");
}

bool CarStateUI::Initialize(Ref<VehicleControllers> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) return false;
    TurboStateGO->SetActive(Car && Car->Engine.EnableTurbo);
    BoostStateGO->SetActive(Car && Car->Engine.EnableBoost);
    // The second value is the revs above which UpdateRevColor turns to High, so scale and colour
    // agree.
    if (Car && Scale) Scale->SetRange(Car->MaxRPM(), Car->Engine.CutOffRPM - kHighRpmMargin);
    BuildDamageMap();
    for (const Ref<Image>& lamp : {HandbrakeIcon, ABSIcon, TCSIcon})
        if (lamp) lamp->SetAlpha(0);
    // State and colour are reset together. UpdateRevColor acts only on a change of state, so a
    // colour left from the last car would otherwise stay.
    CurrentRpmState = RpmState::Low;
    SetRevColor(LowRpmColor);
    return true;
}

void CarStateUI::Uninitialize() {
    // The list is emptied as it is taken, so a second call finds nothing to do. Parts may be gone
    // by now, hence the test.
    for (const Ref<DamageableObject>& part : std::exchange(watched, {})) {
        if (!part) continue;
        part->OnChangeHealthAction.Unsubscribe(this);
        part->OnDeathAction.Unsubscribe(this);
    }
    for (const Ref<Image>& image : std::exchange(WheelImages, {}))
        if (image) image->Owner().Destroy();
    InitializePlayer::Uninitialize();
}

void CarStateUI::Update() {
    if (Vehicle) UpdateSpeed();
    if (!Car) return;
    UpdateGear();
    UpdateRevs();
    UpdateRevColor();
    UpdateTurboAndBoost();
    UpdateLamps();
}

void CarStateUI::UpdateSpeed() {
    // The number is rewritten only when the timer has run out, so the digits stay readable instead
    // of changing in every frame.
    if (UpdateSpeedTimer > 0) {
        UpdateSpeedTimer -= Time().delta;
        return;
    }
    CurrentSpeedText->SetText(std::to_string(std::lrint(Vehicle->SpeedInHour())));
    UpdateSpeedTimer = UpdateSpeedTime;
}

void CarStateUI::UpdateGear() {
    // Shows neutral during a gear change, whichever gear is engaged.
    const int gear = Car->InChangeGear() ? 0 : Car->CurrentGear;
    CurrentGearText->SetText(gear > 0 ? std::to_string(gear) : gear < 0 ? RearGear : NeutralGear);
}

void CarStateUI::UpdateRevs() {
    // Closes a share of the gap in each frame, a quarter at 60 frames a second, so that needle and
    // fill glide after the revs.
    RPMPercent = Lerp(RPMPercent, Car->EngineRPM / Car->MaxRPM(), Time().delta * kNeedleRate);
    TurnNeedle(ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, RPMPercent);
    FillTachometrImage->fillAmount = Lerp(ZeroRpmFill, MaxRpmFill, RPMPercent);
}

void CarStateUI::UpdateRevColor() {
    // With a cut-off at 7000, the colour is medium above 5500 and high above 6700.
    const float margin = Car->Engine.CutOffRPM - Car->EngineRPM;
    const RpmState state = margin < kHighRpmMargin     ? RpmState::High
                           : margin < kMediumRpmMargin ? RpmState::Medium
                                                       : RpmState::Low;
    if (std::exchange(CurrentRpmState, state) == state) return;
    // Indexed by the value of RpmState, so the order must match.
    const Color colors[] = {LowRpmColor, MediumRpmColor, HighRpmColor};
    // Two fades at once would overwrite each other's colour in turn.
    colorFade.Stop();
    colorFade = StartRoutine(FadeRevColor(colors[static_cast<int>(state)]));
}

Routine CarStateUI::FadeRevColor(Color target) {
    // Starts from the colour on show, so a fade that replaces an unfinished one does not jump. It
    // lasts about 1 / ChangeColorSpeed seconds.
    const Color from = CurrentGearText->color;
    for (float t = Time().delta * ChangeColorSpeed; t < 1; t += Time().delta * ChangeColorSpeed) {
        SetRevColor(Lerp(from, target, t));
        co_await NextFrame{};
    }
    // The loop ends short of the target, so the exact colour is set here.
    SetRevColor(target);
}

void CarStateUI::SetRevColor(Color color) const {
    CurrentGearText->color = GearCircleImage->color = ArrowImage->color = color;
}

void CarStateUI::UpdateTurboAndBoost() const {
    if (Car->Engine.EnableTurbo) TurnNeedle(TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, Car->CurrentTurbo);
    if (Car->Engine.EnableBoost)
        BoostFillImage->fillAmount =
            Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, InverseLerp(0, Car->Engine.BoostAmount, Car->BoostAmount));
}

void CarStateUI::UpdateLamps() const {
    UpdateLamp(HandbrakeIcon, Car->InHandBrake());
    UpdateLamp(ABSIcon, Car->ABSIsActive);
    // Lit only while traction control is turned on and its multiplier is below 1.
    UpdateLamp(TCSIcon, Car->Steer.TCS > 0 && Car->TCSMultiplayer < 1);
}

// Draws the wheels as seen from above, scaled so that the farthest one lies
// MaxLocalDistanceBetweenWheels from the centre. If that is 50 and the farthest wheel is 2 from
// the origin, the scale is 25, and a wheel at x 0.8, z 1.4 goes to (20, 35).
void CarStateUI::BuildDamageMap() {
    float reach = 0;
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) reach = std::max(reach, Length(wheel->LocalPositionOnAwake));
    // With no wheels, or all at the origin, there is nothing to divide by.
    const float scale = reach > 0 ? MaxLocalDistanceBetweenWheels / reach : 0;
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        const Vec3 place = wheel->LocalPositionOnAwake * scale;
        WheelImages.push_back(CopyWheelImage(WheelImages.size()));
        WheelImages.back()->Owner().SetLocalPosition({place.x, place.z, 0});
        Watch(wheel, WheelImages.back());
    }
    // The copies are siblings of the pattern, so hiding it leaves them visible.
    WheelImageRef->Owner().SetActive(false);

    const bool hasEngine = Car && Car->EngineDamageableObject;
    EngineImage->Owner().SetActive(hasEngine);
    if (hasEngine) Watch(Car->EngineDamageableObject, EngineImage);
}

Ref<Image> CarStateUI::CopyWheelImage(std::size_t index) const {
    const Object& pattern = WheelImageRef->Owner();
    const Ref<UiRect> rect = AddRect(*pattern.Parent(), fmt::format("{0}_{1}", pattern.name, index));
    rect->SetSize(WheelImageRef->GetRect().Size());
    const Ref<Image> image = rect->Owner().Add<Image>();
    image->sprite = WheelImageRef->sprite;
    image->cornerRadius = WheelImageRef->cornerRadius;
    image->catchesPointer = false;
    return image;
}

void CarStateUI::Watch(Ref<DamageableObject> part, Ref<Image> image) {
    // Ignores the event's argument and reads the part's present health, so one function serves the
    // first painting, each change and death.
    const auto show = [this, part, image](float) { image->color = HealthColor(part->HealthPercent); };
    show(0);
    part->OnChangeHealthAction.Subscribe(this, show);
    // A part that is killed outright announces the change before its health is gone.
    part->OnDeathAction.Subscribe(this, [show] { show(0); });
    // Uninitialize unsubscribes from the parts in this list, so each part subscribed to must be in
    // it.
    watched.push_back(part);
}

Color CarStateUI::HealthColor(float health) const {
    // Full health and death have colours of their own, outside the blend: 0.5 is midway between
    // low and high, but 1 jumps to the full colour.
    if (health >= 1) return FullHPPartColor;
    return health <= 0 ? DeadPartColor : Lerp(LowHPPartColor, HightHPPartColor, health);
}

}  // namespace Torvik
