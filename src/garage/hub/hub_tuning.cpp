/*
 * Serves the tuning sliders and buttons. The stance sliders go through the Vekrin_Suspansiyon
 * member, while the other kinds' components are looked up on the shown car at each press, so one
 * set of buttons suits cars of different kinds. Axle and differential resets feed figures row by
 * row to ResetTo; the stance reset restores first and saves afterwards.
 */
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "online/sync/modification_sync.h"
#include "platform/kits/drive/drivetrain.h"
#include "tuning/axles.h"
#include "tuning/center_handle.h"
#include "tuning/differentials.h"
#include "tuning/gear_ratios.h"
#include "tuning/stance.h"
#include "tuning/wheels.h"

namespace {

/// Anti-roll bar force, toe and caster.
using AxleFigures = std::array<float, 3>;

// In the order of AxleFigures, which must match the order of the rows, since ResetAxle pairs them
// by position alone.
constexpr AxleFigures kFrontAxle{15000, 0, 6}, kRearAxle{7000, -0.6f, 3};
constexpr std::array<Differential, 3> kDifferentials{{{0.5f, 100, 0.2f}, {0.5f, 300, 0.5f}, {0.5f, 150, 0.5f}}};

void ResetAxle(int row, const AxleFigures& figures) {
    const Ref<Hexle_rear> axles = OnShownCar<Hexle_rear>();
    if (!axles) return;
    // The front reset puts 15000 in kFirstFrontRow, 0 in the next row and 6 in the one after.
    for (float value : figures) axles->ResetTo(row++, value);
}

// Takes the setter as a member pointer, so the test for an empty stance stands once for all eight
// sliders.
void Tell(Ref<Vekrin_Suspansiyon> stance, void (Vekrin_Suspansiyon::*setter)(float), float value) {
    if (stance) (*stance.*setter)(value);
}

}  // namespace

void Main::Vekrin_FrontCamber(float value) {
    // Inside Main the member of the same name hides the class, so the leading :: is needed to name
    // the type.
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetFrontCambersBySlider, value);
}
void Main::Vekrin_RearCamber(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetRearCambersBySlider, value);
}
void Main::Vekrin_FrontOffset(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetFrontOffsetBySlider, value);
}
void Main::Vekrin_RearOffset(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetRearOffsetBySlider, value);
}
void Main::Vekrin_FrontDistance(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetFrontDistanceBySlider, value);
}
void Main::Vekrin_RearDistance(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetRearDistanceBySlider, value);
}
void Main::Vekrin_FrontWheelScale(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetFrontScaleBySlider, value);
}
void Main::Vekrin_RearWheelScale(float value) {
    Tell(Vekrin_Suspansiyon, &::Vekrin_Suspansiyon::SetRearScaleBySlider, value);
}

void Main::SaveVekrin_Suspansion() {
    if (Vekrin_Suspansiyon) Vekrin_Suspansiyon->SaveStats();
}

void Main::SaveSolvar_Suspan() { TellShownCar(&CarModificationSync::Solvar_Suspan_Save); }
void Main::SaveWheel() { TellShownCar(&Hexel_Wheel::SaveWheel); }
void Main::ResetWheel() { TellShownCar(&Hexel_Wheel::ResetWheel); }
void Main::saveRatio() { TellShownCar(&Hexel_RatioSlider::SaveSliderValues); }
void Main::resetRatio() { TellShownCar(&Hexel_RatioSlider::ResetRatio); }
void Main::SaveCenter() { TellShownCar(&Hexel_Awd::SaveCenter); }
void Main::resetCenter() { TellShownCar(&Hexel_Awd::resetCenter); }
void Main::FrontAxle_Reset() { ResetAxle(Hexle_rear::kFirstFrontRow, kFrontAxle); }
void Main::RearAxle_Reset() { ResetAxle(Hexle_rear::kFirstRearRow, kRearAxle); }

void Main::ResetStance() {
    if (Vekrin_Suspansiyon) Vekrin_Suspansiyon->RestoreStock();
    if (const auto stance = OnShownCar<SolvarStance>()) stance->RestoreStock();
    // Both saves come after the restores, so that they store the stock stance. Each checks for its
    // own component, so the kind not on show is skipped.
    SaveVekrin_Suspansion();
    SaveSolvar_Suspan();
}

// The differentials and the axles belong to separate components, and each is saved if present.
void Main::saveDifferantials() {
    TellShownCar(&Hexel_Awd::SaveDifferantials);
    TellShownCar(&Hexle_rear::SaveWheel);
}

/// A slider that this moves goes on to give all three differentials the first one's value.
void Main::Power_Reset() {
    const Ref<Hexel_Awd> tuner = OnShownCar<Hexel_Awd>();
    if (!tuner) return;
    OnShownCar<Drivetrain>()->differentials = kDifferentials;
    // Each row's value is read just before its own ResetTo, after the calls for the earlier rows,
    // not gathered beforehand.
    for (int row = 0; row < tuner->Rows(); ++row) tuner->ResetTo(row, tuner->Value(row));
}

void Main::CenterAktif() {
    // The flag is set before the handle is placed; CenterDeAktif clears it again.
    if (const auto tuner = OnShownCar<Hexel_Awd>()) tuner->centerModifiye_acildi = true;
    centerPoint->Esitle();
}

void Main::CenterDeAktif() {
    if (const auto tuner = OnShownCar<Hexel_Awd>()) tuner->centerModifiye_acildi = false;
}
