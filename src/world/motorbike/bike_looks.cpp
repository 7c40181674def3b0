/*
 * Draws what the physics does not simulate: lean, wheelie, handlebar and rider. Update works each
 * frame from the steer, speed and shifting that the fixed step leaves behind, while ShowRider is
 * called from StepBoost.
 */
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "world/driver/walker_input.h"
#include "world/motorbike/bike_control.h"

void BikeControl::Update() {
    if (activeControl && !bikeSetting.automaticGear) {
        if (The<Input>().WasPressed(Key::PageUp)) ShiftUp();
        if (The<Input>().WasPressed(Key::PageDown)) ShiftDown();
    }
    if (KargoKutusu) curyeAnimator->SetBool("kurye", curyeAnimBool);
    Lean();
    // A crashed bike skips HoldUpright, which would otherwise turn the tumbling body level again.
    if (crash) {
        bikeSetting.MainBody->SetLocalRotation({});
        Wheelie = 0;
        return;
    }
    const float turn = bikeSetting.speedWheelie * Time().delta;
    Wheelie = Clamp(Wheelie, 0, bikeSetting.maxWheelie);
    // The front rises more slowly at speed: at 100 half as fast as at 50. shifting requires a
    // speed above 10, so the divisor is never zero.
    Wheelie = shifting ? Wheelie + turn / (speed / 50) : MoveTowards(Wheelie, 0, 2 * 1.3f * turn);
    HoldUpright();
}

void BikeControl::Lean() {
    steer2 = LerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, Time().delta * 10);
    // With maxSteerAngle 30, maxTurn 1.5 and speed 50, full right steer aims at -30 * 1.5 * 0.5 =
    // -22.5 degrees; at a standstill there is no lean.
    MotorRotation = LerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * Clamp01(speed / 100), Time().delta * 5);
    if (bikeSetting.bikeSteer)
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation *
                                                AngleAxis(wheels[0].collider->steerAngle, xSteer ? kForward : kUp));
}

void BikeControl::HoldUpright() {
    const float roll = EulerAngles(body->Rotation()).z, flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    // Corrects to the nearer of level and upside down: roll 350 and roll 170 both give +10.
    const float correction = DeltaAngle(roll, flipRotate);
    // The visible body gets the correction at once, ahead of the rigid body's own turn below.
    bikeSetting.MainBody->SetLocalRotation(Euler(-Wheelie, 0, MotorRotation + correction));
    if (std::abs(correction) > 0.01f) body->MoveRotation(body->Rotation() * Euler(0, 0, correction));
}

void BikeControl::ShowRider() {
    if (KargoKutusu) KargoKutusu->SetActive(!Yatss);
    // Off the bike the rider is the walker: neither figure stays on the saddle, lying or not.
    const bool riding = primset->_playerDurum == PrimsetInputs::player_Durum::arabada;
    YatanPlayer->SetActive(Yatss && riding);
    // The seated figure is switched only while riding; off the bike it is left as it was.
    if (riding) Player->SetActive(!Yatss);
}
