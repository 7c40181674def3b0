/*
 * Steps the graphics options up and down, applies them and shows the result. Five of them are
 * levels: an index into a table of labels and values, which Step moves, shows and saves, and Apply
 * hands to the graphics or the cameras. LateUpdate gives newly shown cameras the chosen far clip
 * and, after a change of quality level, moves the indices to the nearest choices. Sky, sunlight,
 * ambient light and reflection are stepped too, but not saved here.
 */
#include "shell/graphics_settings.h"

#include <span>

#include "platform/core/number_format.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view kScaleKey = "renderScale";
constexpr float kScaleStep = 0.045f;

struct Choice {
    std::string_view label;
    float value;
};

// The last two share a distance but differ in cascades, 3 and 4, which Apply takes from the index.
constexpr Choice kShadowDistances[] = {
    {"Hiç Yok", 0}, {"Pikselli", 20}, {"Biraz Net", 50}, {"İyi Oldu", 90}, {"Baya İyi", 90}};
constexpr Choice kFarClips[] = {{"Kör Gibi", 100},   {"Biraz İyi", 200},   {"Normal Göz", 350},
                                {"Keskin Göz", 450}, {"Tavşan Gözü", 550}, {"İnsan Dışı", 650}};
constexpr Choice kDetailBiases[] = {
    {"Dibinde", 0.1f}, {"Yakın", 0.2f}, {"İyi Gibi", 0.3f}, {"Uzak", 0.5f}, {"Baya Uzak", 0.7f}};
// Each value must equal its position, because Apply casts the index while FollowQualityLevel
// compares the value.
constexpr Choice kAnisotropies[] = {{"Bulanık", 0}, {"Orta", 1}, {"Net", 2}};
constexpr Choice kLightCounts[] = {{"0", 0}, {"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}};

// `atFirstRun` is a position in `choices`, not a value.
struct LevelTable {
    std::string_view key;
    int atFirstRun;
    std::span<const Choice> choices;
};

/// In the order of GrafikAyarlar::Level.
constexpr LevelTable kTables[] = {{"shadowQualityIndex", 2, kShadowDistances},
                                  {"cameraDistance", 2, kFarClips},
                                  {"objeDistance", 1, kDetailBiases},
                                  {"dokuKalite", 2, kAnisotropies},
                                  {"isikSayisi", 1, kLightCounts}};

// A step of 0 just clamps and shows the value, which is how Start fills the labels.
void StepAndShow(float& value, float step, float min, float max, Text& label) {
    value = Clamp(value + step, min, max);
    label.SetText(FormatFixed(value, 2));
}

}  // namespace

void GrafikAyarlar::Start() {
    // Counts earlier quality changes as seen, so that the first LateUpdate does not replace the
    // restored levels on their account.
    qualityChangesSeen = The<Graphics>().QualityChanges();
    Restore();
    WireButtons();
    ChangeSkybox(0);
    ChangeIntensity(0);
    IncreaseHDRIntensity(0);
    IncreaseReflection(0);
}

void GrafikAyarlar::Restore() {
    // The scale's key marks an earlier run, so it must be looked up before RenderScale writes it.
    const bool firstRun = !Prefs().HasKey(kScaleKey);
    The<Graphics>().renderScale = Prefs().GetFloat(kScaleKey, The<Graphics>().renderScale);
    RenderScale(0);
    // Step adds to the current index, so passing the stored one restores it only while the indices
    // are still zero. A stored index beyond the table ends at its last choice.
    for (int level = 0; level < kLevelCount; ++level)
        Step(Level(level), firstRun ? kTables[level].atFirstRun : Prefs().GetInt(kTables[level].key));
}

void GrafikAyarlar::WireButtons() {
    renderScale.up->onClick.Subscribe(this, [this] { RenderScale(kScaleStep); });
    renderScale.down->onClick.Subscribe(this, [this] { RenderScale(-kScaleStep); });
    for (int level = 0; level < kLevelCount; ++level) {
        // `level` is captured by value, since the loop is over by the time of a click.
        levels[level].up->onClick.Subscribe(this, [this, level] { Step(Level(level), 1); });
        levels[level].down->onClick.Subscribe(this, [this, level] { Step(Level(level), -1); });
    }
}

void GrafikAyarlar::LateUpdate() {
    if (The<Graphics>().QualityChanges() != qualityChangesSeen) FollowQualityLevel();
    const Ref<Camera> shown = Camera::Main();
    // A perspective camera joins the list the first time it is the main one; orthographic cameras
    // keep their own far clip.
    if (!shown || shown->orthographic || std::find(cameras.begin(), cameras.end(), shown) != cameras.end()) return;
    cameras.push_back(shown);
    Apply(kCameraDistance, indices[kCameraDistance]);
}

void GrafikAyarlar::RenderScale(float step) {
    float& scale = The<Graphics>().renderScale;
    scale = Clamp(scale + step, MinScale, MaxScale);
    // Shows the place between the limits, not the scale itself: MinScale reads %0 and the middle
    // %50.
    renderScale.result->SetText('%' + FormatFixed(InverseLerp(MinScale, MaxScale, scale) * 100, 0));
    Prefs().SetFloat(kScaleKey, scale);
    Prefs().Save();
}

void GrafikAyarlar::Step(Level level, int change) {
    const LevelTable& table = kTables[level];
    int& index = indices[level];
    // Stops at the ends instead of wrapping, so a step up from the last choice applies and saves
    // the same one again.
    index = std::clamp<int>(index + change, 0, table.choices.size() - 1);
    Apply(level, index);
    levels[level].result->SetText(table.choices[index].label);
    Prefs().SetInt(table.key, index);
    Prefs().Save();
}

void GrafikAyarlar::FollowQualityLevel() {
    const Graphics& graphics = The<Graphics>();
    // Noted at once, or LateUpdate would come back here every frame.
    qualityChangesSeen = graphics.QualityChanges();
    // In the order of Level; the 0 only fills the place of the camera distance, which is skipped
    // below.
    const float set[] = {graphics.shadowDistance, 0, graphics.detailBias, static_cast<float>(graphics.anisotropy),
                         static_cast<float>(graphics.extraLights)};
    for (int level = 0; level < kLevelCount; ++level) {
        if (level == kCameraDistance) continue;  // no quality level reaches the cameras
        const auto choices = kTables[level].choices;
        // A shadow distance of 40 lies 20 from the second choice and 10 from the third, so index 2
        // wins. On a tie the first is taken: 90 gives index 3, not 4.
        const auto nearest = std::min_element(choices.begin(), choices.end(), [&](const Choice& a, const Choice& b) {
            return std::abs(a.value - set[level]) < std::abs(b.value - set[level]);
        });
        // Step wants a difference: from index 1 to a nearest index of 3 it gets 2. This also saves
        // the level.
        Step(Level(level), static_cast<int>(nearest - choices.begin()) - indices[level]);
    }
}

void GrafikAyarlar::Apply(Level level, int index) {
    Graphics& graphics = The<Graphics>();
    const float value = kTables[level].choices[index].value;
    if (level == kShadows) {
        graphics.shadowDistance = value;
        // Indices 0 and 1 both give one cascade; from 2 on the count is the index.
        graphics.shadowCascades = std::max(index, 1);
    }
    // Destroyed cameras stay in the list, hence the check of each.
    if (level == kCameraDistance)
        for (const Ref<Camera>& camera : cameras)
            if (camera) camera->farClip = value;
    if (level == kObjectDetail) graphics.detailBias = value;
    if (level == kFiltering) graphics.anisotropy = static_cast<Anisotropy>(index);
    if (level == kExtraLights) graphics.extraLights = static_cast<int>(value);
}

void GrafikAyarlar::ChangeSkybox(int step) {
    const int count = static_cast<int>(skyboxes.size()), wanted = skyboxIndex + step;
    // Wraps at both ends: with five skies, -1 from index 0 gives 4, and 1 from index 4 gives 0.
    // The list must hold at least one sky.
    skyboxIndex = wanted < 0 ? count - 1 : wanted >= count ? 0 : wanted;
    Environment::Current()->sky = skyboxes[skyboxIndex];
    skyboxResult->SetText(std::to_string(skyboxIndex));
}

void GrafikAyarlar::ChangeIntensity(float step) { StepAndShow(sunLight->intensity, step, 0, 10, *sunIntesityResult); }

void GrafikAyarlar::IncreaseHDRIntensity(float step) {
    // The channels stop at the limits one by one, so a tinted colour shifts its hue there. The
    // label shows the red channel for all three.
    Color& ambient = Environment::Current()->ambientEquator;
    for (float* channel : {&ambient.r, &ambient.g, &ambient.b})
        *channel = Clamp(*channel + step, minIntensity, maxIntensity);
    gradientIntesityResult->SetText(FormatFixed(ambient.r, 2));
}

void GrafikAyarlar::IncreaseReflection(float step) {
    StepAndShow(Environment::Current()->reflectionIntensity, step, 0, 1, *reflectionIntesity);
}

void GrafikAyarlar::OpakLikSlider(float opacity) {
    for (const Ref<Image>& image : butonImages)
        if (image) image->SetAlpha(opacity);
    Prefs().SetFloat("opaklikSlider", opacity);
    Prefs().Save();
}
