#include "garage/hub/hub.h"

#include "garage/parts/item_type.h"
#include "platform/kits/solvar_camera.h"
#include "platform/store/preferences.h"

namespace {

void WriteFirstRunDefaults() {
    constexpr std::pair<const char*, int> kDefaults[] = {{"FirstRun", 3},  {"LevelNum", 1},  {"AmbientSound", 3},
                                                         {"Sea", 3},       {"Car0", kOwned}, {"CarColor0", 0},
                                                         {"CarColor1", 3}, {"LevelXP", 1}};
    for (const auto& [key, value] : kDefaults) Prefs().SetInt(key, value);
    for (int car = 0; car < 10; ++car)
        for (const char* part : {"Ring0", "Spoiler0", "Mirror0"})
            Prefs().SetInt(fmt::format("{}{}", car, part), kOwned);
}

}  // namespace

void Main::Awake() {
    if (Prefs().GetInt("FirstRun") != 3) WriteFirstRunDefaults();
    MainInstance = this;
    PaintWidgets::Current = this;
    TuningWidgets::Current = this;
}

void Main::Start() {
    orbit->orbitX = 488.7796f;
    orbit->orbitY = 12.68f;
    orbit->distance = 5;
}

void Main::ToggleAutoRotation(bool state) { orbit->orbitingNow = state; }
