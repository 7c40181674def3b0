#pragma once

#include <string>

#include "platform/prelude.h"

namespace Torvik {

/// From metres per second to the units that the dashboard shows.
struct C {
    static constexpr float KPHMult = 3.6f;
    static constexpr float MPHMult = 2.236936f;
};

enum class MeasurementSystem { KM, Mile };

/// The kit's game-wide switches.
struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection = Layer::AiDetection;  ///< of the trigger box by which AI drivers see a vehicle

    static bool IsMobilePlatform() { return platform::IsMobilePlatform(); }
};

/// The library addresses of the templates that the kit instantiates.
struct ResourcesSettings {
    std::string PlayerControllerPrefab;
    std::string PlayerControllerPrefab_ForMobile;
    std::string VekrinMainCamera;
    std::string DefaultGroundDetection;
};

/// The kit's settings, read from data/kit/Settings.toml on first use.
struct Settings : Service {
    Settings();

    Torvik::GameSettings GameSettings;
    Torvik::ResourcesSettings ResourcesSettings;
};

/// The short way to the kit's settings.
struct B {
    static Torvik::Settings& Settings() { return The<Torvik::Settings>(); }
    static Torvik::GameSettings& GameSettings() { return Settings().GameSettings; }
    static Torvik::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }
};

/// A scene, named in a component's field.
struct SceneField {
    std::string SceneName;

    operator const std::string&() const { return SceneName; }
};

}  // namespace Torvik
