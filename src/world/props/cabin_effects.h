#pragma once

#include "vehicle/camera/view_control.h"

namespace platform {
class HingeJoint;
class Rigidbody;
}  // namespace platform

/// Sways a hinged part of the cabin with the speed, the steering and the bumps.
class CockpitSway : public Component {
public:
    float minSwayAngle = -15, maxSwayAngle = 15;
    float springStrength = 50, damperStrength = 5;
    float positionSpring = 20;  ///< scales the torque
    float speedSensitivity = 1.2f, turnSensitivity = 2.5f, bumpSensitivity = 3;
    float microVibrationAmount = 0.3f;
    float recoverySpeed = 8;

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<HingeJoint> hinge;
    Ref<Rigidbody> rb, vehicleRb;
    Vec3 lastVehicleVelocity;
    float noiseOffset = 0;
};

/// On a kit car: muffles all sound while the camera is in its cabin.
class Vekrin_InsideVehicle : public Component, public Torvik::CabinView {
public:
    float interiorAttenuation = -5;  ///< dB
    float lowPassFrequency = 1700;
    float lowPassQ = 0.5f;
    float _originalAttenuation = 0;

private:
    void Start() override;
    void OnDestroy() override;
    void Muffle(bool muffled);

    bool muffling = false;
};
