/*
 * Holds the table of quality levels and copies the chosen row into the live settings.
 */
#include "platform/render/graphics.h"

#include <array>

namespace platform {
namespace {

struct Level {
    std::string_view name;
    float shadowDistance;
    int shadowCascades;
    float detailBias;
    Anisotropy anisotropy;
    int extraLights;
    bool antialiasing;
};

// A level's number is its place here. The defaults in the class repeat the Medium row, number 2,
// so change both together.
constexpr std::array kLevels{
    Level{"Very Low", 0, 1, 0.1f, Anisotropy::Off, 0, false},
    Level{"Low", 20, 1, 0.15f, Anisotropy::Off, 2, false},
    Level{"Medium", 50, 2, 0.2f, Anisotropy::PerTexture, 2, true},
    Level{"High", 90, 3, 0.4f, Anisotropy::Forced, 4, true},
    Level{"Ultra", 90, 4, 0.7f, Anisotropy::Forced, 8, true},
};

constexpr float kUsualBias = 0.2f;

int Limited(int level) { return std::clamp(level, 0, Graphics::QualityLevelCount() - 1); }

}  // namespace

int Graphics::QualityLevelCount() { return kLevels.size(); }
std::string_view Graphics::QualityLevelName(int level) { return kLevels[Limited(level)].name; }

// Overwrites settings that were changed one by one, but leaves renderScale and mipLimit alone. The
// count goes up even if the level stays the same.
void Graphics::SetQualityLevel(int level) {
    qualityLevel = Limited(level);
    ++qualityChanges;
    const Level& chosen = kLevels[qualityLevel];
    shadowDistance = chosen.shadowDistance;
    shadowCascades = chosen.shadowCascades;
    detailBias = chosen.detailBias;
    anisotropy = chosen.anisotropy;
    extraLights = chosen.extraLights;
    antialiasing = chosen.antialiasing;
}

// Grows more slowly than the bias: 0.4, twice the usual, gives about 1.68. The floor of 0.01 keeps
// the result above zero, as View divides by it.
float Graphics::DetailReach() const { return std::pow(std::max(detailBias, 0.01f) / kUsualBias, 0.75f); }

}  // namespace platform
