/*
 * Builds the audio sources of kit vehicles and assigns their clips. AddSounds makes the part that
 * cars and trailers share: a child object with the sound component, one-shots, tyres and contacts.
 * AddCarSounds adds engine, turbo, boost, wind, gearbox and horn. Each source sits on its own
 * child of the sounds object, and nearly all of them take their settings from Placed or Looped.
 */
#include "content/vehicles/vehicle_sounds.h"

#include "content/sounds/sounds.h"
#include "vehicle/car_controller.h"
#include "vehicle/sound/car_sfx.h"

namespace content {
namespace {

using Torvik::GroundType;

// Fully positional, so loudness depends on where the listener is.
AudioSettings Placed(AudioClipPtr clip = nullptr) { return {.clip = clip, .spatialBlend = 1, .minDistance = 7}; }

// A loop stays silent until something starts it, unless playing is set.
AudioSettings Looped(AudioClipPtr clip, bool playing = false) {
    AudioSettings settings = Placed(clip);
    settings.loop = true;
    settings.playOnAwake = playing;
    return settings;
}

Ref<AudioSource> AddSource(Component& sounds, std::string name, AudioSettings settings) {
    return sounds.Owner().AddChild(std::move(name))->Add<AudioSource>(std::move(settings));
}

void AddTyres(Torvik::VehicleSFX& sounds) {
    // Six kinds of ground share four sets of clips. Ground and Dirt both use roll_dirt and
    // slide_dirt, while Sand and Desert both use the sand pair.
    constexpr std::pair<GroundType, std::string_view> kSurfaces[] = {
        {GroundType::Asphalt, "asphalt"}, {GroundType::Ground, "dirt"}, {GroundType::Sand, "sand"},
        {GroundType::Gravel, "gravel"},   {GroundType::Dirt, "dirt"},   {GroundType::Desert, "sand"}};
    for (const auto& [type, name] : kSurfaces)
        sounds.GroundSounds.push_back({type, Clip(fmt::format("roll_{}", name)), Clip(fmt::format("slide_{}", name))});
    // Asphalt is just the clip it begins with.
    sounds.WheelsEffectSourceRef = AddSource(sounds, "Tyres", Looped(Clip("roll_asphalt")));
    sounds.WheelsEffectSourceRef->evenFalloff = true;
    sounds.WheelsEffectSourceRef->maxDistance = 45;
    sounds.LowSuspensionClip = Clip("suspension_low");
    sounds.MediumSuspensionClip = Clip("suspension_medium");
    sounds.HighSuspensionClip = Clip("suspension_high");
}

void AddContacts(Torvik::VehicleSFX& sounds) {
    // The speed ranges end at 12, and the default clip is the heavy one. A prop hit at 3 fits both
    // of the first two entries, and the more specific one is listed first.
    sounds.CollisionEvents = {{{{Layer::Prop, Layer::Character}, 0, 12}, Clip("impact_soft")},
                              {{LayerMask::All(), 0, 5}, Clip("impact_light")},
                              {{LayerMask::All(), 5, 12}, Clip("impact_medium")}};
    sounds.DefaultCollisionClip = Clip("impact_heavy");
    sounds.DefaultMagnitudeDivider = 16;
    sounds.DefaultFrictionClip = Clip("scrape");
    // Starts with the default friction clip, so that clip must be assigned before this line.
    sounds.FrictionEffectSourceRef = AddSource(sounds, "Scraping", Looped(sounds.DefaultFrictionClip));
    sounds.EasyShardsClip = Clip("glass_light");
    sounds.MediumShardsClip = Clip("glass_medium");
    sounds.HardShardsClip = Clip("glass_heavy");
}

// Sounds can be any type that has the members of VehicleSFX, which the two helpers take by
// reference.
template <class Sounds>
Ref<Sounds> AddSounds(Object& vehicle) {
    const Ref<Sounds> sounds = vehicle.AddChild("Sounds")->Add<Sounds>();
    sounds->OtherEffectsSource = AddSource(*sounds, "One-shots", Placed());
    AddTyres(*sounds);
    AddContacts(*sounds);
    return sounds;
}

void AddEngine(Torvik::CarSFX& sounds, const Torvik::EngineConfig& config, const EngineSound& engine) {
    // Engine and turbo loops run from the start, while the boost loop below waits to be played.
    sounds.EngineSourceRef = AddSource(sounds, "Engine", Looped(engine.low, true));
    sounds.LowEngineClip = engine.low;
    sounds.MediumEngineClip = engine.medium;
    sounds.HighEngineClip = engine.high;
    // The pitch limits are worked out once from the engine's idle and top speed, so the
    // configuration must be filled in before the sounds are added.
    sounds.MinEnginePitch = engine.PitchAt(config.MinRPM);
    sounds.MaxEnginePitch = engine.PitchAt(config.MaxRPM);
    sounds.StartEngineClip = engine.start;
    sounds.StopEngineClip = engine.stop;
    sounds.BackFireClips = Clips("backfire");
    sounds.TurboSource = AddSource(sounds, "Turbo", Looped(Clip("turbo"), true));
    sounds.TurboBlowOffClip = Clip("blow_off");
    sounds.BoostSource = AddSource(sounds, "Boost", Looped(Clip("boost")));
}

}  // namespace

Ref<Torvik::CarSFX> AddCarSounds(Torvik::CarController& car, std::string_view engineType) {
    const EngineSound& engine = EngineSoundOf(engineType);
    const auto sounds = AddSounds<Torvik::CarSFX>(car.Owner());
    AddEngine(*sounds, car.Engine, engine);
    // Wind does not go through Placed, so it keeps the default blend and distance and is not set
    // up as a sound with a place in the world.
    sounds->SpeedWindSource = AddSource(*sounds, "Wind", {.clip = Clip("wind"), .loop = true});
    sounds->WindSoundStartSpeed = 12;
    sounds->WindSoundMaxSpeed = 75;
    sounds->WindSoundStartPitch = 0.6f;
    // These two sources live among the other sounds, but it is the car's gearbox and steering that
    // hold them.
    car.Gearbox.gearSound = AddSource(*sounds, "Gearbox", Placed(Clip("gear_shift")));
    car.steerConfig.hornSource = AddSource(*sounds, "Horn", Placed(engine.horn));
    return sounds;
}

Ref<Torvik::VehicleSFX> AddTrailerSounds(Object& trailer) { return AddSounds<Torvik::VehicleSFX>(trailer); }

}  // namespace content
