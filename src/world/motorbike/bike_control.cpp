/*
 * Steps the motorbike's physics and builds its two wheel colliders. Each fixed step reads the
 * input, picks the gear, steps both wheels and then the engine, and the methods pass their results
 * on through shared fields such as accel, wantedRPM, slip and curTorque. That makes the order of
 * calls matter. The engine's and the sounds' steps are defined in other files of the same class.
 */
#include "world/motorbike/bike_control.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr float kEngineBraking = 3000;  // N m
constexpr float kAirbornePull = 10000;  // newtons

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    const Input& input = The<Input>();
    // Gives -1, 0 or 1; opposite keys held together cancel out.
    return (input.IsHeld(more) || input.IsHeld(alsoMore)) - (input.IsHeld(less) || input.IsHeld(alsoLess));
}

}  // namespace

void BikeControl::Awake() {
    // The automatic box has no neutral, so its gear 0 is reverse from the start.
    if (bikeSetting.automaticGear) NeutralGear = false;
    body = Owner().Get<Rigidbody>();
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();
    const auto& [seen, size] = bikeWheels;
    wheels = {MakeWheel(seen.wheelFront, seen.AxleFront, size.Radius, size.Weight, size.Distance),
              MakeWheel(seen.wheelBack, seen.AxleBack, size.rRadius, size.rWeight, size.rDistance)};
    // The rear wheel's maxSteer stays 0, which keeps it straight although StepWheel steers both by
    // the same formula.
    wheels[0].maxSteer = bikeSetting.maxSteerAngle;
    wheels[1].drive = true;
    // The rear holds longer than the front, so that the bike runs wide before it spins.
    wheels[1].collider->sidewaysFriction.extremumValue = 1.25f;
}

BikeControl::WheelComponent BikeControl::MakeWheel(Ref<Object> wheel, Ref<Object> axle, float radius, float mass,
                                                   float travel) {
    // Dropping x puts both colliders on the bike's middle plane, even if the modelled wheel sits
    // slightly to one side.
    const Vec3 place = Owner().InverseTransformPoint(wheel->Position()) * Vec3{0, 1, 1};
    const Ref<WheelCollider> collider = Owner().AddChild(wheel->name + "WheelCollider", place)->Add<WheelCollider>();
    collider->radius = radius;
    collider->mass = mass;
    collider->suspensionDistance = travel;
    collider->center = kUp * (travel / 2);
    collider->suspensionSpring = {.spring = bikeSetting.springs, .damper = bikeSetting.dampers};
    collider->forwardFriction = {0.4f, 1, 0.8f, 0.5f, bikeSetting.stiffness};
    collider->sidewaysFriction = {0.2f, 1, 0.5f, 0.75f, bikeSetting.stiffness};
    // The controller decides when the rear steps out, by `slip`.
    collider->slipCoupling = 0;
    return {.wheel = wheel, .axle = axle, .collider = collider, .startPos = axle->LocalPosition()};
}

void BikeControl::FixedUpdate() {
    speed = Length(body->velocity) * kSpeedUnit;
    body->freezeRotation = {.z = !crash};
    // Set anew each step, because StepContact moves the centre of mass while the bike is in the
    // air.
    body->centerOfMass = crash ? Vec3{} : bikeSetting.shiftCentre;
    ReadInputs();
    StepGearbox();
    for (WheelComponent& wheel : wheels) StepWheel(wheel);
    // Must follow the wheels: StepBrake may zero wantedRPM to cut the drive, and the speed limiter
    // in DriveWheel overwrites the brake torque that StepBrake has set.
    StepEngine();
    SoundEngine();
}

void BikeControl::ReadInputs() {
    if (!activeControl) {
        accel = steer = 0;
        shift = brake = false;
    } else if (controlMode == ControlMode::touch) {
        // Throttle wins over brake when both are pressed. accel is read afresh each step, so the
        // sign that StepGearbox flips in reverse never carries over.
        accel = accelFwd != 0 ? accelFwd : accelBack;
        // Full lock from the centre takes 15 steps here, and 10 by keyboard.
        steer = MoveTowards(steer, steerAmount, 0.07f);
    } else {
        ReadKeyboard();
    }
}

void BikeControl::ReadKeyboard() {
    const Input& input = The<Input>();
    steer = crash ? 0 : MoveTowards(steer, KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow), 0.1f);
    accel = crash ? 0 : KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    brake = !crash && input.IsHeld(Key::Space);
    shift = !crash && (input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift));
}

void BikeControl::StepWheel(WheelComponent& wheel) {
    WheelCollider& collider = *wheel.collider;
    collider.SetEnabled(!crash);
    // In a crash the visible wheels' own colliders take over from the wheel colliders, so that the
    // bike can tumble on them.
    if (const Ref<Collider> solid = wheel.wheel->Get<Collider>()) solid->SetEnabled(crash);
    StepBrake(wheel);
    if (wheel.drive)
        collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
    StepBoost();
    // Rpm times 360 / 60 is degrees per second: at 60 rpm a step of 0.02 s adds 7.2 degrees.
    wheel.rotation = Wrap(wheel.rotation + Time().delta * collider.Rpm() * 360 / 60, 360);
    wheel.wheel->SetLocalRotation(Euler(-wheel.rotation, 0, 0));
    StepContact(wheel);
    const float lock = bikeSetting.maxSteerAngle;
    // The lock narrows with speed: with maxSteerAngle 30, speed 90 divides it by 3, leaving 10
    // degrees. Up to speed 30 it is full, and the divisor ends at 30, leaving 1 degree.
    collider.steerAngle = steer * wheel.maxSteer / Clamp(speed / lock, 1, lock);
}

void BikeControl::StepBrake(WheelComponent& wheel) {
    // Rolling or pulling: closing the throttle brakes both wheels by the engine, opening it frees
    // them, and the rear tyre slowly regains its grip.
    if (!brake && accel >= 0) {
        wheel.collider->brakeTorque = accel == 0 ? kEngineBraking * bikeSetting.forceScale : 0;
        slip = Lerp(slip, 1, 0.02f);
        w_rotate = wheel.rotation;
        return;
    }
    // The brake input alone holds just the rear wheel; a negative accel brakes both.
    if (accel >= 0 && !wheel.drive) return;
    // Throttle against the held brake lets the rear step out, as slip moves towards slipBrake.
    // Otherwise grip returns, ten times slower while the bike still moves.
    slip = accel > 0 ? Lerp(slip, bikeSetting.slipBrake, accel * 0.01f) : Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
    wantedRPM = 0;
    wheel.collider->brakeTorque = bikeSetting.brakePower;
    wheel.rotation = w_rotate;
}

void BikeControl::StepContact(WheelComponent& wheel) {
    const std::optional<WheelHit> hit = wheel.collider->GetGroundHit();
    const float travel = bikeWheels.setting.Distance;
    Vec3 axle = wheel.axle->LocalPosition();
    // During a wheelie the front wheel counts as off the ground, even if its collider still
    // touches.
    grounded = hit && (wheel.drive || Wheelie == 0);
    if (grounded) {
        SoundTyre(wheel, *hit);
        // Moves the axle until the tyre meets the ground: a wheel centre 0.4 above the contact
        // with radius 0.3 lowers it by 0.1.
        axle.y -= Dot(wheel.wheel->Position() - hit->point, Owner().Up()) - wheel.collider->radius;
        axle.y = Clamp(axle.y, wheel.startPos.y - travel, wheel.startPos.y + travel);
        body->angularDrag = crash ? 0 : 10;
    } else {
        axle.y = wheel.startPos.y - travel;
    }
    wheel.axle->SetLocalPosition(axle);

    // Reached only with both wheels in the air. It runs for each wheel, so the pull is applied
    // twice a step.
    if (wheels[0].collider->IsGrounded() || wheels[1].collider->IsGrounded()) return;
    body->centerOfMass = Vec3{0, 0.2f, 0};
    body->angularDrag = 1;
    body->AddForce(-kUp * kAirbornePull * bikeSetting.forceScale);
}
