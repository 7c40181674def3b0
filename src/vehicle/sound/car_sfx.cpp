/*
 * Turns a car's state into sound, frame by frame. Start subscribes a step to the base class's
 * UpdateAction for each group whose source is usable, so the steps themselves use their sources
 * without checking them. Start-up, stop and backfire sounds hang on the car's events instead. The
 * engine loops share one pitch and are crossfaded by their place in the rev range; a stopped
 * engine has its own step, which lets the pitch run down.
 */
#include "vehicle/sound/car_sfx.h"

#include "vehicle/car_controller.h"

namespace Torvik {
namespace {

// Shares of the rev range.
constexpr float kBandFadeIn = 0.2f;
constexpr float kBandFadeOut = 0.3f;

constexpr float kLeastTurboToBlowOff = 0.2f;
constexpr float kLiftedPedal = 0.2f;

}  // namespace

void CarSFX::Start() {
    // Has to come first, since it finds the Vehicle that the next line narrows to a car.
    VehicleSFX::Start();
    Car = Vehicle.As<CarController>();
    if (!Car) {
        LogError("[{0}] CarSFX without CarController in parent", Owner().name);
        return SetEnabled(false);
    }
    SetUpOption(Car->Engine.EnableBoost, BoostSource, &CarSFX::UpdateBoost);
    SetUpOption(Car->Engine.EnableTurbo, TurboSource, &CarSFX::UpdateTurbo);
    Car->BackFireAction.Subscribe(this, &CarSFX::PlayBackfire);
    Car->OnStartEngineAction.Subscribe(this, [this](float) { PlayOnce(StartEngineClip); });
    Car->OnStopEngineAction.Subscribe(this, [this] { PlayOnce(StopEngineClip); });
    if (IsUsable(EngineSourceRef)) SetUpEngine();
    if (IsUsable(SpeedWindSource)) UpdateAction.Subscribe(this, &CarSFX::UpdateWind);
}

// A source whose option is not fitted is stopped here, because no step will ever look after it.
void CarSFX::SetUpOption(bool fitted, Ref<AudioSource> source, void (CarSFX::*step)()) {
    if (fitted && IsUsable(source))
        UpdateAction.Subscribe(this, step);
    else if (source)
        source->Stop();
}

void CarSFX::SetUpEngine() {
    for (const AudioClipPtr& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
        if (!clip) continue;
        EngineSources.push_back(EngineSourceFor(clip));
        EngineSources.back()->Owner().name = fmt::format("Engine source ({0})", EngineSources.size() - 1);
    }
    // With no loops, the reference plays its own clip over the whole range, which is the single
    // band that EngineSourcesRanges holds by default.
    if (EngineSources.empty()) EngineSources = {EngineSourceRef};
    if (EngineSources.size() == 2) EngineSourcesRanges = {0.3f, 1};
    if (EngineSources.size() == 3) EngineSourcesRanges = {0.3f, 0.6f, 1};
    // The reference goes once the copies are made, unless it serves as one of the loops; otherwise
    // its own clip would sound along with them.
    if (std::ranges::count(EngineSources, EngineSourceRef) == 0) EngineSourceRef->Destroy();
    if (!Car->EngineIsOn)
        for (const Ref<AudioSource>& source : EngineSources) source->pitch = 0;
    UpdateAction.Subscribe(this, &CarSFX::UpdateEngine);
}

// The reference itself serves the clip that it already holds. Any other clip gets a source with
// the same settings, on a new sibling object at the same spot.
Ref<AudioSource> CarSFX::EngineSourceFor(const AudioClipPtr& clip) {
    const Object& place = EngineSourceRef->Owner();
    if (EngineSourceRef->clip == clip) return EngineSourceRef;
    const Ref<AudioSource> source =
        place.Parent()->AddChild({}, place.LocalPosition())->Add<AudioSource>(AudioSettings(*EngineSourceRef));
    source->clip = clip;
    source->Play();
    return source;
}

void CarSFX::UpdateEngine() {
    if (!Car->EngineIsOn) return UpdateStoppedEngine();
    const float revs = InverseLerp(Car->MinRPM(), Car->MaxRPM(), Car->EngineRPM);
    for (std::size_t band = 0; band < EngineSources.size(); ++band) {
        AudioSource& source = *EngineSources[band];
        source.pitch = Lerp(MinEnginePitch, MaxEnginePitch, revs);
        // A lone loop keeps the volume set on its source.
        if (EngineSources.size() > 1) source.volume = BandVolume(band, revs);
        KeepPlaying(source, source.volume > 0);
    }
}

float CarSFX::BandVolume(std::size_t band, float revs) const {
    const float bottom = band > 0 ? EngineSourcesRanges[band - 1] : 0;
    const float top = EngineSourcesRanges[band];
    return InverseLerp(bottom - kBandFadeIn, bottom, revs) * InverseLerp(top + kBandFadeOut, top, revs);
}

void CarSFX::UpdateStoppedEngine() {
    const float pitch = MinEnginePitch * InverseLerp(0, Car->MinRPM(), Car->EngineRPM);
    // Moves by at most 1 a second, so an engine cut at pitch 1.5 needs a second to come down to
    // 0.5 instead of dropping at once.
    EngineSources[0]->pitch = MoveTowards(EngineSources[0]->pitch, pitch, Time().delta);
    for (std::size_t band = 1; band < EngineSources.size(); ++band) {
        EngineSources[band]->pitch = pitch;
        EngineSources[band]->Stop();
    }
}

void CarSFX::UpdateTurbo() {
    const float turbo = Car->CurrentTurbo;
    TurboSource->volume = Lerp(0, MaxTurboVolume, turbo);
    TurboSource->pitch = Lerp(MinTurboPith, MaxTurboPith, turbo);
    const bool throttleShut = Car->CurrentAcceleration < kLiftedPedal || Car->InChangeGear();
    // The cooldown is asked last, so it is taken only when the turbo has pressure and the throttle
    // has shut. It runs on unscaled time, which keeps the spacing in slow motion.
    if (turbo > kLeastTurboToBlowOff && throttleShut && blowOffs.Take(Time().unscaledNow, MinTimeBetweenBlowOffSounds))
        PlayOnce(TurboBlowOffClip, MaxBlowOffVolume * turbo);
}

void CarSFX::UpdateBoost() { KeepPlaying(*BoostSource, Car->InBoost); }

void CarSFX::UpdateWind() {
    if (!Car->IsPlayerVehicle) return SpeedWindSource->Stop();
    // With the default range, 60 m/s gives a strength of 0.5 and a pitch of 0.95.
    const float strength = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, Car->CurrentSpeed);
    if (strength > 0) KeepPlaying(*SpeedWindSource, true);
    SpeedWindSource->volume = strength;
    SpeedWindSource->pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength);
}

void CarSFX::PlayBackfire() {
    if (!BackFireClips.empty()) PlayOnce(random.Pick(BackFireClips));
}

}  // namespace Torvik
