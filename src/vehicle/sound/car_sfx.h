#pragma once

#include "vehicle/sound/vehicle_sfx.h"

namespace Torvik {

class CarController;

/// A car's sounds: those of any vehicle, and its engine, turbo, boost, backfires and wind.
class CarSFX : public VehicleSFX {
public:
    Ref<AudioSource> EngineSourceRef;  ///< copied for each engine loop; with no loops it plays its own clip
    AudioClipPtr StartEngineClip, StopEngineClip;
    AudioClipPtr LowEngineClip, MediumEngineClip, HighEngineClip;  ///< crossfaded by the revs
    float MinEnginePitch = 0.5f, MaxEnginePitch = 1.5f;            ///< at idle and at the highest revs

    Ref<AudioSource> TurboSource;
    AudioClipPtr TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1;
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f, MaxTurboPith = 1.5f;

    Ref<AudioSource> BoostSource;
    std::vector<AudioClipPtr> BackFireClips;

    Ref<AudioSource> SpeedWindSource;                         ///< heard in the player's own car alone
    float WindSoundStartSpeed = 20, WindSoundMaxSpeed = 100;  ///< m/s
    float WindSoundStartPitch = 0.4f, WindSoundMaxPitch = 1.5f;

    std::vector<Ref<AudioSource>> EngineSources;  ///< from the lowest band up; made in the first frame

private:
    void Start() override;
    void SetUpOption(bool fitted, Ref<AudioSource> source, void (CarSFX::*step)());
    void SetUpEngine();
    Ref<AudioSource> EngineSourceFor(const AudioClipPtr& clip);

    void UpdateEngine();
    void UpdateStoppedEngine();
    float BandVolume(std::size_t band, float revs) const;
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWind();
    void PlayBackfire();

    Ref<CarController> Car;
    std::vector<float> EngineSourcesRanges{1};  ///< the share of the revs at which each band ends
    Cooldown blowOffs;
    RandomStream random;
};

}  // namespace Torvik
