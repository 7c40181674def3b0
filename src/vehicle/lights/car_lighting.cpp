/*
 * Switches a vehicle's lamps in groups by kind and passes the commands on to a hitched trailer.
 * Braking is polled every frame, while reverse follows the car's gear event. A turn signal or
 * alarm runs as a routine that flips the turn lamps until it is stopped. The last state of each
 * steady group is kept, so that a trailer hitched later can be brought level.
 */
#include "vehicle/lights/car_lighting.h"

#include "vehicle/car_controller.h"
#include "vehicle/lights/light_object.h"

namespace Torvik {
namespace {

/// The kind under which a running signal is announced.
CarLightType KindOf(TurnsStates state) {
    using enum CarLightType;
    // Off would come out as Alarm too, so callers pass only the three running states.
    return state == TurnsStates::Left ? TurnLeft : state == TurnsStates::Right ? TurnRight : Alarm;
}

}  // namespace

void CarLighting::Start() {
    lamps = Owner().GetAllInChildren<LightObject>();
    // Lamps of the Alarm kind are dropped, since the alarm blinks both turn groups instead.
    std::erase_if(lamps, [](auto& lamp) { return lamp->CarLightType == CarLightType::Alarm; });
    SetCar(Owner().Get<CarController>());
    for (const Ref<LightObject>& lamp : lamps) lamp->TryInitSoftSwitch();
}

void CarLighting::SetCar(Ref<CarController> car) {
    // After unsubscribing, no gear change of the old car can reach these lamps, so the reverse
    // group is put out here.
    if (Car) {
        Car->OnChangeGearAction.Unsubscribe(this);
        SetActiveReverse(false);
    }
    Car = car;
    if (Car) Car->OnChangeGearAction.Subscribe(this, [this](int gear) { SetActiveReverse(gear < 0); });
}

void CarLighting::Update() {
    const bool braking = Car && Car->CurrentBrake > 0;
    // The exchange stores the new state and gives back the old one, so the lamps are switched only
    // when braking begins or ends.
    if (std::exchange(InBrake, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SwitchLamps(CarLightType type, bool on) {
    for (const Ref<LightObject>& lamp : lamps)
        if (lamp && lamp->CarLightType == type) lamp->Switch(on);
}

void CarLighting::SetActiveGroup(CarLightType type, bool on) {
    groupIsOn[static_cast<int>(type)] = on;
    SwitchLamps(type, on);
    OnSetActiveLight.SafeInvoke(type, on);
    if (AdditionalLighting) AdditionalLighting->SetActiveGroup(type, on);
}

void CarLighting::SwitchMainLights() {
    if (std::ranges::none_of(lamps, [](auto& lamp) { return lamp && lamp->CarLightType == CarLightType::Main; }))
        return;
    MainLightsIsOn = !MainLightsIsOn;
    SetActiveMainLights(MainLightsIsOn);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    blink.Stop();
    // This has to come before CurrentTurnsState changes, because that state decides which side is
    // darkened. Going from Left to Right, the left lamps would otherwise stay lit if they were in
    // their lit phase.
    SwitchTurnLamps(false);
    // A request for the running state turns it off: Left during Left makes starting false and the
    // new state Off.
    const bool starting = state != CurrentTurnsState;
    CurrentTurnsState = starting ? state : TurnsStates::Off;
    if (state != TurnsStates::Off) OnSetActiveLight.SafeInvoke(KindOf(state), starting);
    RestartBlink();
    // The trailer gets the request and not the result, because it does the same toggling itself.
    // That works while both are in the same state, which Hitch establishes.
    if (AdditionalLighting) AdditionalLighting->TurnsEnable(state);
}

void CarLighting::Hitch(Ref<CarLighting> trailer) {
    AdditionalLighting = trailer;
    if (!trailer) return;
    using enum CarLightType;
    for (CarLightType type : {Main, Brake, Reverse}) trailer->SetActiveGroup(type, groupIsOn[static_cast<int>(type)]);
    // Called only on a difference, as a request for the signal already running would stop it.
    if (trailer->CurrentTurnsState != CurrentTurnsState) trailer->TurnsEnable(CurrentTurnsState);
    // Both routines are started over from their lit phase, so that neither is half a blink ahead.
    RestartBlink();
    trailer->RestartBlink();
}

void CarLighting::RestartBlink() {
    blink.Stop();
    if (CurrentTurnsState != TurnsStates::Off) blink = StartRoutine(Blink());
}

void CarLighting::SwitchTurnLamps(bool on) {
    if (CurrentTurnsState == TurnsStates::Off) return;
    // Alarm passes this test and the next, and so switches both sides.
    if (CurrentTurnsState != TurnsStates::Right) SwitchLamps(CarLightType::TurnLeft, on);
    if (CurrentTurnsState != TurnsStates::Left) SwitchLamps(CarLightType::TurnRight, on);
}

Routine CarLighting::Blink() {
    for (bool on = true;; on = !on) {
        SwitchTurnLamps(on);
        co_await Seconds{TurnsSwitchHalfRepeatTime};
    }
}

void CarLighting::SetLights(CarLightType type, bool on) {
    using enum CarLightType;
    if (type == Main || type == Brake || type == Reverse) return SetActiveGroup(type, on);
    for (TurnsStates state : {TurnsStates::Left, TurnsStates::Right, TurnsStates::Alarm})
        if (type == KindOf(state)) TurnsEnable(on ? state : TurnsStates::Off);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

}  // namespace Torvik
