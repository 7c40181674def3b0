/*
 * Maps the same six stored figures onto two kinds of car, with wheel scale besides for kit cars.
 * Each table row gives a key, a slider and the wheels it sets; the shared Tuner code does the
 * rest. The keys hold only the car's id, so both tables must keep their spelling for the two to
 * share saved values.
 */
#include "tuning/stance.h"

#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/slider.h"
#include "tuning/road_wheel_figures.h"
#include "vehicle/car_controller.h"
#include "vehicle/wheel.h"

namespace {

using namespace road_wheel;
using Torvik::Wheel;

template <int left, float Wheel::*figure>
TuningRow::Places OnPair(Object& car) {
    const auto& wheels = car.Get<Torvik::CarController>()->Wheels;
    // Wheels are ordered in left and right pairs: 0 and 1 in front, 2 and 3 behind. The left one
    // comes first because Value, and so Store, reads the first place.
    return {&(*wheels[left].*figure), &(*wheels[left + 1].*figure)};
}

constexpr TuningRow kKitRows[] = {
    {"{}_FrontCamber", &TuningWidgets::kitFrontCamber, OnPair<0, &Wheel::camber>},
    {"{}_RearCamber", &TuningWidgets::kitRearCamber, OnPair<2, &Wheel::camber>},
    {"{}_FrontOffset", &TuningWidgets::kitFrontOffset, OnPair<0, &Wheel::Frontoffset>},
    {"{}_RearOffset", &TuningWidgets::kitRearOffset, OnPair<2, &Wheel::Frontoffset>},
    {"{}_FrontSuspensionsDistance", &TuningWidgets::kitFrontDistance, OnPair<0, &Wheel::SuspansionDistance>},
    {"{}_RearSuspensionsDistance", &TuningWidgets::kitRearDistance, OnPair<2, &Wheel::SuspansionDistance>},
    {"{}_FrontWheelScale", &TuningWidgets::kitFrontScale, OnPair<0, &Wheel::WheelScale>},
    {"{}_RearWheelScale", &TuningWidgets::kitRearScale, OnPair<2, &Wheel::WheelScale>},
};

// The order must match SolvarStance::Row. It differs from the kit table, where row 0 is the front
// camber.
constexpr TuningRow kSolvarRows[] = {
    {"{}_FrontSuspensionsDistance", &TuningWidgets::frontSuspansion_Slider, Front<Travel>},
    {"{}_RearSuspensionsDistance", &TuningWidgets::rearSuspansion_Slider, Rear<Travel>},
    {"{}_FrontCamber", &TuningWidgets::frontCamber_Slider, Front<Camber>},
    {"{}_RearCamber", &TuningWidgets::rearSCamber_Slider, Rear<Camber>},
    {"{}_FrontOffset", &TuningWidgets::frontOffset_Slider, Front<Offset>},
    {"{}_RearOffset", &TuningWidgets::rearOffset_Slider, Rear<Offset>},
};

}  // namespace

Vekrin_Suspansiyon::Vekrin_Suspansiyon() : Tuner(kKitRows) {}

void Vekrin_Suspansiyon::Start() {
    if (IsStored(0)) LoadStats();
    ShowValues();
}

SolvarStance::SolvarStance() : Tuner(kSolvarRows) {}

void SolvarStance::Start() {
    ShowValues();
    Listen();
}

void SolvarStance::Restore() {
    // The front distance decides for all rows: without its key, other stored rows are not applied
    // either.
    if (IsStored(kFrontDistance)) Load();
    ShowValues();
}

void SuspansionSetting::Start() {
    const Ref<SolvarStance> stance = Solvar_SceneManager::Instance()->OnPlayerVehicle<SolvarStance>();
    if (!stance || stance->IsStored(SolvarStance::kFrontCamber)) return;
    // Written straight to the wheel, past Set, so neither the label nor the store changes.
    stance->Owner().Get<Solvar_CarControllerV3>()->FrontLeftWheelCollider->camber =
        TuningWidgets::Current->frontCamber_Slider.slider->Value();
}
