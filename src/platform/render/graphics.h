#pragma once

#include <string_view>

#include "platform/scene/engine.h"

namespace platform {

enum class Anisotropy { Off, PerTexture, Forced };

/// The quality settings. They show in the next frame, and hold across scenes.
class Graphics : public Service {
public:
    float renderScale = 1;      ///< of the world's picture; the overlay is always at full size
    float shadowDistance = 50;  ///< metres; 0 for no shadows
    int shadowCascades = 2;     ///< 1..4
    float detailBias = 0.2f;    ///< higher keeps detail further out
    Anisotropy anisotropy = Anisotropy::PerTexture;
    int extraLights = 2;  ///< point and spot lights on one renderer, 0..8
    int mipLimit = 0;     ///< each step halves the textures that have mipmaps
    bool antialiasing = true;

    static int QualityLevelCount();
    static std::string_view QualityLevelName(int level);
    int QualityLevel() const { return qualityLevel; }
    /// Sets shadows, detail, filtering, lights and antialiasing together. The level is limited to those there are.
    void SetQualityLevel(int level);
    /// Counts the calls of SetQualityLevel, for whoever shows the settings that it overrules.
    int QualityChanges() const { return qualityChanges; }

    /// How much further out than at the usual bias detail is kept.
    float DetailReach() const;

private:
    int qualityLevel = 2;
    int qualityChanges = 0;
};

}  // namespace platform
