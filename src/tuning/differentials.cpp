/*
 * Applies the differentials' stored figures and the centre of mass, the first through the row
 * table and the second by hand under its own key. Outside the garage stored rows are applied in
 * Awake; in the garage Start fills in and stores every row, and only then connects the sliders,
 * because Set ignores a row that has no key.
 */
#include "tuning/differentials.h"

#include "platform/core/number_format.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/preferences.h"
#include "tuning/center_handle.h"

namespace {

constexpr std::string_view kCenterKey = "centerX{}";

template <float Differential::*figure>
TuningRow::Places OnAllThree(Object& car) {
    // Row order must match the Row enum and kDefaults, which are indexed by the same number.
    TuningRow::Places places;
    for (Differential& each : car.Get<Drivetrain>()->differentials) places.push_back(&(each.*figure));
    return places;
}

constexpr TuningRow kRows[] = {
    {"biasAb{}", &TuningWidgets::biasAb, OnAllThree<&Differential::biasAB>},
    {"slipTork{}", &TuningWidgets::slipTork, OnAllThree<&Differential::slipTorque>},
    {"coastStiff{}", &TuningWidgets::coastStiff, OnAllThree<&Differential::coastStiffness>},
};
constexpr float kDefaults[] = {0.5f, 300, 0.5f};

}  // namespace

Hexel_Awd::Hexel_Awd() : Tuner(kRows) {}

void Hexel_Awd::Awake() {
    Tuner::Awake();
    // Read before LoadCenter moves the centre, since StoredCenter falls back on it.
    centerZ_pos = Owner().Get<Rigidbody>()->centerOfMass.value().z;
    if (!InGarage() && IsStored(kBias)) LoadDifferantials();
    LoadCenter();
}

void Hexel_Awd::Start() {
    centerValue = StoredCenter();
    if (InGarage()) LoadDifferantials();
    Listen();
    TakeSnapshot();
}

void Hexel_Awd::Update() {
    if (centerModifiye_acildi && InGarage()) Center(TuningWidgets::Current->centerPoint->Metres());
}

void Hexel_Awd::Set(int row, float value) {
    if (IsStored(row)) Tuner::Set(row, value);
}

void Hexel_Awd::LoadDifferantials() {
    // The defaults go on first because Load keeps the present value of a row with no key: without
    // a slipTork key all three differentials end at 300, not at the model's own torque. The call
    // is qualified to get past this class's Set, which would drop such rows.
    for (int row = 0; row < Rows(); ++row) Tuner::Set(row, kDefaults[row]);
    Load();
    ShowValues();
    if (InGarage()) Store();
}

void Hexel_Awd::Center(float value) {
    if (std::isfinite(value)) Owner().Get<Rigidbody>()->centerOfMass.value().z = value;
}

float Hexel_Awd::StoredCenter() const { return Prefs().GetFloat(Key(kCenterKey), centerZ_pos); }

void Hexel_Awd::SaveCenter() {
    Prefs().SetFloat(Key(kCenterKey), TuningWidgets::Current->centerPoint->Metres());
    LogInfo("{}", FormatGeneral(StoredCenter()));
}

void Hexel_Awd::resetCenter() { Prefs().SetFloat(Key(kCenterKey), centerZ_pos); }
