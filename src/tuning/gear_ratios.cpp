/*
 * Applies stored gearing in Awake outside the garage, and in Start inside it, where the sliders
 * are fitted to the car before they are connected. The final drive's key stands for the whole set,
 * as Store writes all rows together.
 */
#include "tuning/gear_ratios.h"

#include "platform/kits/drive/drivetrain.h"

namespace {

TuningRow::Places FinalDrive(Object& car) { return {&car.Get<Drivetrain>()->transmission.finalGearRatio}; }

template <int item>
TuningRow::Places Gear(Object& car) {
    // Entries 0 and 1 are reverse and neutral, so Gear<2> is first gear. Tuner::Awake reads every
    // row, so the car needs at least eight entries.
    return {&car.Get<Drivetrain>()->transmission.gears.at(item)};
}

constexpr TuningRow kRows[] = {
    {"Final_{}", &TuningWidgets::final, FinalDrive},  //
    {"3Ratio_{}", &TuningWidgets::_3ratio, Gear<2>}, {"4Ratio_{}", &TuningWidgets::_4ratio, Gear<3>},
    {"5Ratio_{}", &TuningWidgets::_5ratio, Gear<4>}, {"6Ratio_{}", &TuningWidgets::_6ratio, Gear<5>},
    {"7Ratio_{}", &TuningWidgets::_7ratio, Gear<6>}, {"8Ratio_{}", &TuningWidgets::_8ratio, Gear<7>},
};

}  // namespace

Hexel_RatioSlider::Hexel_RatioSlider() : Tuner(kRows) {}

void Hexel_RatioSlider::Awake() {
    Tuner::Awake();
    if (InGarage()) return;
    LogInfo("okusana");
    LoadSliderValues();
}

void Hexel_RatioSlider::Start() {
    // On a first visit nothing is stored yet, and the snapshot keeps the model's own ratios from
    // Tuner::Awake.
    if (IsStored(0)) TakeSnapshot();
    if (InGarage()) LoadSliderValues();
    Listen();
}

void Hexel_RatioSlider::LoadSliderValues() {
    if (IsStored(0)) Load();
    if (!InGarage()) return;
    ShowValues();
    IsStored(0) ? LogInfo("Değerler yüklendi: {}", CarId()) : SaveSliderValues();
}

void Hexel_RatioSlider::SaveSliderValues() {
    Store();
    LogInfo("Değerler kaydedildi: {}", CarId());
}

void Hexel_RatioSlider::ResetRatio() {
    RestoreStock();
    SaveSliderValues();
}
