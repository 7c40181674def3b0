#include "garage/hub/hub.h"

#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "garage/showroom/showroom.h"
#include "online/sync/modification_sync.h"
#include "platform/anim/animator.h"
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
    InvokeRepeating([this] { Refresh(); }, 1, 1);
    orbit->orbitX = 488.7796f;
    orbit->orbitY = 12.68f;
    orbit->distance = 5;
}

void Main::Refresh() { Id = vehicleSelect->ID; }

void Main::guncelle() {
    Invoke([this] { Refresh(); }, 1);
}

void Main::SaveModifiye() { TellShownCar(&Yeni_Modifiye::Save); }

void Main::SetTrunk(bool open) {
    const auto car = OnShownCar<CarModificationSync>();
    if (car && car->Bagaj) car->Bagaj->SetBool("KiaBagaj", open);
}
