#pragma once

#include <array>

#include "platform/prelude.h"
#include "platform/render/environment.h"

namespace platform {
class Button;
class Camera;
class Image;
class Light;
class Text;
}  // namespace platform

/// "Graphics settings": six stepped settings, which are stored and applied in every scene, and live controls, which
/// last as long as the scene. Every step stops at the end of its range.
class GrafikAyarlar : public Component {
public:
    enum Level { kShadows, kCameraDistance, kObjectDetail, kFiltering, kExtraLights, kLevelCount };
    struct Row {
        Ref<Button> up, down;
        Ref<Text> result;
    };

    Row renderScale;
    std::array<Row, kLevelCount> levels;
    float MinScale = 0.1f, MaxScale = 1;
    std::vector<Ref<Camera>> cameras;  ///< whichever shows the world joins them

    std::vector<Sky> skyboxes;
    int skyboxIndex = 0;
    Ref<Light> sunLight;
    float minIntensity = 0, maxIntensity = 10;  ///< of the ambient colour's channels
    Ref<Text> skyboxResult, sunIntesityResult, gradientIntesityResult, reflectionIntesity;
    std::vector<Ref<Image>> butonImages;

    void RenderScale(float step);
    void AdjustShadowQuality(int change) { Step(kShadows, change); }
    void CameraDistance(int change) { Step(kCameraDistance, change); }
    /// "Object distance": how far out detail is kept.
    void ObjeMesafe(int change) { Step(kObjectDetail, change); }
    /// "Texture quality".
    void DokuKalite(int change) { Step(kFiltering, change); }
    /// "Number of lights".
    void IsikSayisi(int change) { Step(kExtraLights, change); }

    /// The skies go round.
    void ChangeSkybox(int step);
    /// Of the sun.
    void ChangeIntensity(float step);
    /// Of the ambient light.
    void IncreaseHDRIntensity(float step);
    void IncreaseReflection(float step);
    /// "Opacity slider": of the HUD's buttons.
    void OpakLikSlider(float opacity);

private:
    void Start() override;
    void LateUpdate() override;
    void Restore();
    void WireButtons();
    void Step(Level level, int change);
    void Apply(Level level, int index);
    /// Shows, and keeps, the choices nearest to what a change of quality level has set.
    void FollowQualityLevel();

    std::array<int, kLevelCount> indices{};
    int qualityChangesSeen = 0;
};
