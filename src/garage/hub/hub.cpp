/*
 * Sets up the garage and serves its general buttons. Awake stores first-run defaults and publishes
 * this object to the paint and tuning widgets; Start then begins the repeated Refresh, which
 * supplies the Id and the trunk animator that SetSteer and OpenTrunk use. Camera buttons go
 * through CloseUp or ShowOrbit.
 */
#include "garage/hub/hub.h"

#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "garage/showroom/showroom.h"
#include "online/sync/modification_sync.h"
#include "platform/anim/animator.h"
#include "platform/kits/solvar_camera.h"
#include "platform/render/camera.h"
#include "platform/store/preferences.h"

namespace {

void WriteFirstRunDefaults() {
    // FirstRun is itself among the defaults: storing 3 makes Awake skip this at later starts,
    // which keeps the player's progress.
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

void Main::Refresh() {
    Id = vehicleSelect->ID;
    // The trunk is replaced only when the shown car has this component.
    if (const Ref<CarModificationSync> car = OnShownCar<CarModificationSync>()) tempraAnim = car->Bagaj;
}

void Main::guncelle() {
    Invoke([this] { Refresh(); }, 1);
}

void Main::SaveModifiye() { TellShownCar(&Yeni_Modifiye::Save); }

void Main::OpenTrunk(bool open) {
    // Has no effect until a Refresh has found a trunk.
    if (tempraAnim) tempraAnim->SetBool("KiaBagaj", open);
}

void Main::CloseUp(int index) {
    // Index 2 enables cameras[2] and disables the other seven. The orbit camera is not touched.
    for (int each = 0; each < std::ssize(cameras); ++each) cameras[each]->SetEnabled(each == index);
}

void Main::SetSteer() {
    const Ref<Yeni_Modifiye> car = OnShownCar<Yeni_Modifiye>();
    const std::string name = car ? car->Owner().name : "";
    // Id 5 is enough by itself, even with no car name, and takes precedence over the test below.
    // Id comes from the last Refresh, so it can trail the selection. With no match the camera
    // keeps its pose.
    if (name == "Kavor_Suslu 2(Clone)0" || Id == 5)
        cameras[0]->Owner().SetPose(kavor_Pos->GetPose());
    else if (name == "Delvo_131(Clone)0")
        cameras[0]->Owner().SetPose(delvo131_Pos->GetPose());
    CloseUp(0);
}

Solvar_ShowroomCamera& Main::ShowOrbit(int closeUpsOff) {
    // With 5, close-ups 0 to 4 go off and 5 to 7 stay as they are; diger passes 8 and closes them
    // all.
    for (int each = 0; each < closeUpsOff; ++each) cameras[each]->SetEnabled(false);
    cameraBakis->SetEnabled(true);
    return *orbit;
}

void Main::SetHorizontal(float value) { ShowOrbit(5).orbitX = value; }
void Main::SetVertical(float value) { ShowOrbit(5).orbitY = value; }
void Main::SetDistancee(float value) { ShowOrbit(5).distance = value; }
void Main::ToggleAutoRotation(bool state) { orbit->orbitingNow = state; }
