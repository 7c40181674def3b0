/*
 * Keeps two stored copies of the wheels' figures: Load and Store use the table's keys, while the
 * snapshot is read from a second list. Outside the garage the figures are applied in Awake; in the
 * garage Start reads the snapshot, connects the sliders, applies the figures and then writes both
 * copies.
 */
#include "tuning/wheels.h"

#include "platform/store/preferences.h"
#include "tuning/road_wheel_figures.h"

namespace {

using namespace road_wheel;

// Rows 0 to 6 are the front wheels and 7 to 13 the rear; the setters in the header pass these
// numbers.
constexpr TuningRow kRows[] = {
    {"frontDistance{}", &TuningWidgets::distanceS, Front<Travel>},
    {"frontCamber{}", &TuningWidgets::camberS, Front<Camber>},
    {"frontMass{}", &TuningWidgets::massS, Front<Mass>},
    {"frontLonStiff{}", &TuningWidgets::lonStiffS, Front<LongStiffness>},
    {"frontLonGrip{}", &TuningWidgets::lonGripS, Front<LongGrip>},
    {"frontLaterStiff{}", &TuningWidgets::laterStiffS, Front<SideStiffness>},
    {"frontLaterGrip{}", &TuningWidgets::laterGripS, Front<SideGrip>},
    {"rearDistance{}", &TuningWidgets::reardistance, Rear<Travel>},
    {"rearCamber{}", &TuningWidgets::reardcamber, Rear<Camber>},
    {"rearMass{}", &TuningWidgets::reardmass, Rear<Mass>},
    {"rearLonStiff{}", &TuningWidgets::reardlonStiff, Rear<LongStiffness>},
    {"rearLonGrip{}", &TuningWidgets::reardlonGrip, Rear<LongGrip>},
    {"rearLaterStiff{}", &TuningWidgets::reardlaterStiff, Rear<SideStiffness>},
    {"rearLaterGrip{}", &TuningWidgets::reardlaterGrip, Rear<SideGrip>},
};
// Matched to kRows by position, so a row added or moved there needs the same here. Six front keys,
// camber to side grip, are the same in both lists; the front distance and all the rear keys
// differ, and a respelt key would lose its saved value.
constexpr std::string_view kSnapshotKeys[std::size(kRows)] = {
    "frontDistances{}",  "frontCamber{}",    "frontMass{}",       "frontLonStiff{}", "frontLonGrip{}",
    "frontLaterStiff{}", "frontLaterGrip{}", "rearDistancess{}",  "rearCamberss{}",  "rearMasss{}",
    "rearLonStiffs{}",   "rearLonGrips{}",   "rearLaterStiffs{}", "rearLaterGrips{}"};

}  // namespace

Hexel_Wheel::Hexel_Wheel() : Tuner(kRows) {}

void Hexel_Wheel::Awake() {
    Tuner::Awake();
    if (!InGarage()) LoadWheel();
}

void Hexel_Wheel::Start() {
    // The first key decides whether the set is read at all; otherwise the snapshot keeps the
    // model's own values. It is read before SaveWheelFirst overwrites these keys.
    if (Prefs().HasKey(Key(kSnapshotKeys[0])))
        for (int row = 0; row < Rows(); ++row) snapshot[row] = Prefs().GetFloat(Key(kSnapshotKeys[row]), snapshot[row]);
    if (!InGarage()) return;
    Listen();
    LoadWheel();
    SaveWheelFirst();
}

void Hexel_Wheel::LoadWheel() {
    Load();
    ShowValues();
    if (InGarage()) Store();
}

void Hexel_Wheel::SaveWheel() {
    Store();
    LogInfo("WHEEEL YUKLEDO");
    SaveWheelFirst();
}

void Hexel_Wheel::SaveWheelFirst() {
    for (int row = 0; row < Rows(); ++row) Prefs().SetFloat(Key(kSnapshotKeys[row]), Value(row));
    LogInfo("YE NNIIIIIIIIIIIWHEEEL YUKLEDO");
}

void Hexel_Wheel::ResetWheel() {
    // The car must have its own values back before SaveWheel, which stores what is on the wheels.
    // The snapshot in memory stays as it was.
    RestoreStock();
    SaveWheel();
}
