/*
 * Gives a car's cabin its movement and its sound. In each physics step CockpitSway turns steering,
 * sideways acceleration and noise into one torque on a hinged part, which the hinge's spring and
 * limits hold back. Vekrin_InsideVehicle compares Inside once a second with the state it last
 * applied and switches three mixer values together.
 */
#include "world/props/cabin_effects.h"

#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace {

float HorizontalAxis() {
    const Input& input = The<Input>();
    // Opposite keys cancel out, and sticks add to the keys: D with a stick at 0.5 makes 1.5, which
    // is clamped to 1.
    float axis = (input.IsHeld(Key::D) || input.IsHeld(Key::RightArrow)) -
                 (input.IsHeld(Key::A) || input.IsHeld(Key::LeftArrow));
    for (const Gamepad& pad : input.Gamepads()) axis += pad.LeftStick().x;
    return Clamp(axis, -1, 1);
}

}  // namespace

void CockpitSway::Start() {
    hinge = Owner().Get<HingeJoint>();
    rb = Owner().Get<Rigidbody>();
    vehicleRb = Owner().Root()->Get<Rigidbody>();
    hinge->useSpring = hinge->useLimits = rb->interpolate = true;
    hinge->limits = {minSwayAngle, maxSwayAngle, 0.1f};
    hinge->spring = {springStrength, damperStrength};
    // A random place in the noise keeps several swaying parts from trembling in step.
    noiseOffset = Random().Range(0.f, 100.f);
}

void CockpitSway::FixedUpdate() {
    if (!vehicleRb) return;
    // The effect is full from a speed of 30 up; at 15 the factor is 0.5 * 1.2 = 0.6 with the
    // default sensitivity.
    const float speed = std::min(Length(vehicleRb->velocity) / 30, 1.f) * speedSensitivity;
    const Vec3 acceleration =
        (vehicleRb->velocity - std::exchange(lastVehicleVelocity, vehicleRb->velocity)) / kPhysicsStep;
    const float lateral = bumpSensitivity * Dot(acceleration, Owner().Right());
    const float noise = (2 * PerlinNoise(static_cast<float>(Time().now) * 10, noiseOffset) - 1) * microVibrationAmount;
    // Speed scales the whole sum, and the noise twice, so a standing car gets no torque even with
    // the steering held.
    const float sway = -(HorizontalAxis() * turnSensitivity + lateral + speed * noise) * speed;
    rb->AddRelativeTorque(kForward * positionSpring * sway);
    hinge->spring.targetPosition = Lerp(hinge->spring.targetPosition, 0, kPhysicsStep * recoverySpeed);
}

void Vekrin_InsideVehicle::Start() {
    // Only a change is applied, so that the other cars of a map do not undo the player's.
    InvokeRepeating([this] { Muffle(Inside); }, 1, 1);
}

// The mixer outlives the car, so a car destroyed while muffling has to restore the sound;
// otherwise this call changes nothing.
void Vekrin_InsideVehicle::OnDestroy() { Muffle(false); }

void Vekrin_InsideVehicle::Muffle(bool muffled) {
    if (std::exchange(muffling, muffled) == muffled) return;
    AudioMixer& mixer = The<AudioMixer>();
    mixer.SetFloat("attenuation", muffled ? interiorAttenuation : _originalAttenuation);
    mixer.SetFloat("lowPassFrequency", muffled ? lowPassFrequency : 22000);
    mixer.SetFloat("lowPassQ", muffled ? lowPassQ : 1);
}
