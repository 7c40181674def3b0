/*
 * Shows the speed and gear of the player's vehicle each frame and passes the on-screen controls on
 * to its motorbike. Booller fills the three references that the rest relies on, so it has to run
 * once the vehicle is there and again after a change of vehicle. A reference left empty turns its
 * part of the display or its controls off.
 */
#include "world/hud/driving_hud.h"

#include "platform/core/number_format.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/queries.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "world/motorbike/bike_control.h"

namespace {

constexpr int kReverse = -1, kNeutral = 0;

// A scene need not show every kind's panel.
void Show(const BikeCamera::Panel& panel, int gear) {
    if (!panel.GearText) return;
    panel.GearText->SetText(gear == kReverse ? "R" : gear == kNeutral ? "N" : std::to_string(gear));
    panel.GearText->color = gear == kReverse ? Color{1, 0, 0} : gear == kNeutral ? kWhite : Color{0, 1, 0};
}

void ShowSpeed(const BikeCamera::Panel& panel, float speed) {
    if (!panel.speedText) return;
    // The cast drops the fraction: 59.9 shows as 59.
    panel.speedText->SetText(std::to_string(static_cast<int>(speed)));
}

// T is deduced from the field and from the value, so the two types must agree exactly. Without a
// bound motorbike the input is dropped.
template <class T>
void Write(Ref<BikeControl> bike, T BikeControl::*input, T value) {
    if (bike) (*bike).*input = value;
}

}  // namespace

void BikeCamera::Booller() {
    bikeScript = sceneManager->OnPlayerVehicle<BikeControl>();
    solvarController = sceneManager->activePlayerVehicle;
    Controller = sceneManager->OnPlayerVehicle<Hexel_VehicleController>();
}

void BikeCamera::Update() {
    if (bikeScript) ShowBike();
    // activePlayerVehicle is taken without regard to kind, so a vehicle that also has a Hexel
    // controller is left to ShowHexelCar.
    if (solvarController && !Controller) ShowSolvarCar();
    if (Controller) ShowHexelCar();
}

void BikeCamera::ShowBike() {
    const int gear = bikeScript->currentGear;
    // With automatic gears, neutral is judged by speed alone: at 1 or less the panel shows N
    // whatever the gear. With manual gears the NeutralGear flag decides.
    const bool neutral = bikeScript->bikeSetting.automaticGear ? bikeScript->speed <= 1 : bikeScript->NeutralGear;
    ShowSpeed(BikeUI, bikeScript->speed);
    // Out of neutral, a gear of 0 or below shows as R.
    Show(BikeUI, neutral ? kNeutral : gear > 0 ? gear : kReverse);
}

void BikeCamera::ShowSolvarCar() {
    const Solvar_CarControllerV3& car = *solvarController;
    ShowSpeed(SolvarUI, car.speed);
    // currentGear counts from 0, so 0 shows as 1. With manual gears the gear text is left
    // untouched.
    if (car.automaticGear)
        Show(SolvarUI, car.speed <= 1 ? kNeutral : car.direction == 1 ? car.currentGear + 1 : kReverse);
}

void BikeCamera::ShowHexelCar() {
    if (HexeleUI.GearText) HexeleUI.GearText->SetText(Controller->powertrain->transmission.GearName());
    // Rounded before ShowSpeed cuts the fraction: a speed of 9.9 gives 35.64 and shows as 36, not
    // 35.
    ShowSpeed(HexeleUI, std::nearbyint(Controller->Speed() * 3.6f));
}

void BikeCamera::BikeAccelForward(float amount) { Write(bikeScript, &BikeControl::accelFwd, amount); }
void BikeCamera::BikeAccelBack(float amount) { Write(bikeScript, &BikeControl::accelBack, amount); }
void BikeCamera::BikeSteer(float amount) { Write(bikeScript, &BikeControl::steerAmount, amount); }
void BikeCamera::BikeHandBrake(bool HBrakeing) { Write(bikeScript, &BikeControl::brake, HBrakeing); }
void BikeCamera::BikeYat(bool Yat) { Write(bikeScript, &BikeControl::Yatss, Yat); }
void BikeCamera::BikeShift(bool Shifting) { Write(bikeScript, &BikeControl::shift, Shifting); }

void BikeCamera::BikeKurye() {
    if (bikeScript) bikeScript->curyeAnimBool = !bikeScript->curyeAnimBool;
}

float BikeCamera::AdjustLineOfSight(Vec3 target, Vec3 direction) const {
    // A ray that hits nothing counts as a clear view over the full `distance`; with the default of
    // 5, an obstacle at 3 gives 3.
    const RaycastHit hit = Raycast(target, direction, distance, {lineOfSightMask});
    return hit ? hit.distance : distance;
}

void arac_hiz::Update() {
    hizText->SetText(FormatFixed(vehicle->speed, 0));
    hizslider->SetValue(vehicle->engineRPM);
}
