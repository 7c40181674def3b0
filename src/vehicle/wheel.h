#pragma once

#include "platform/physics/wheel_collider.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/ground/ground_detection.h"

namespace Torvik {

class VehicleControllers;

/// One wheel of a kit vehicle, on the object that carries its wheel collider: it measures slip, sets the grip from
/// the surface, brakes, resists roll and poses its model. Hits make it wobble, and in the end it falls off.
class Wheel : public MoveableDO {
public:
    // The tuning, which takes effect in the next frame in which the vehicle is seen.
    float Frontoffset = 0;  ///< metres outward, added every frame, so the model settles at 10/3 of it
    float camber = 0;
    float SuspansionDistance = 0;
    float WheelScale = 0.32f;  ///< the radius; the model is made with a radius of 1

    float SteerPercent = 0;  ///< share of the car's steer angle
    bool DriveWheel = false;
    float MaxBrakeTorque = 0;
    bool HandBrakeWheel = false;
    Ref<Object> WheelView;  ///< the model: a child of this object, with the meshes in its own children
    Ref<Object> WheelHub;   ///< follows the model without spinning; optional
    float MaxVisualDamageAngle = 5;
    float AntiRollBar = 0;
    Ref<Wheel> AntiRollWheel;
    float MaxSuspensionWheelAngle = 0;  ///< the model's tilt over the travel
    bool DependentSuspension = false;   ///< a rigid axle
    float BrakeSpeed = 2;               ///< per second: how fast the brake bites

    Ref<platform::WheelCollider> WheelCollider;
    Ref<VehicleControllers> Vehicle;
    WheelHit Hit;  ///< the last contact with the ground
    Vec3 HitPoint{};
    Vec3 Position{};  ///< of the hub, in the world
    Quat Rotation;
    Vec3 LocalPositionOnAwake{};
    float CurrentForwardSlip = 0;  ///< smoothed magnitudes
    float CurrentSidewaysSlip = 0;
    float ForwardSlipNormalized = 0;  ///< 1 is the peak of the grip
    float SidewaysSlipNormalized = 0;
    float SlipNormalized = 0;  ///< the larger of the two
    float SuspensionPos = 0;   ///< 0 extended, 1 compressed
    float SuspensionPosDiff = 0;
    float WheelTemperature = 0;    ///< 0..1; rises while the tyre slides
    float CurrentBrakeTorque = 0;  ///< the target that the vehicle sets
    bool StopEmitFX = false;

    bool IsGrounded() const;
    float RPM() const;
    float Radius() const;
    bool IsSteeringWheel() const { return SteerPercent != 0; }
    /// Past the point where the grip has fallen to its sliding level.
    bool HasForwardSlip() const;
    bool HasSideSlip() const;
    float CurrentMaxSlip() const { return std::max(CurrentForwardSlip, CurrentSidewaysSlip); }
    const WheelHit& GetHit() const { return Hit; }
    /// The surface under it, and the default one in the air. May be null.
    const GroundConfigPtr& CurrentGroundConfig() const { return ground; }
    void SetCurrentGroundConfig(GroundConfigPtr config);

    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    void SetSteerAngle(float steerAngle);
    void SetHandBrake(bool handBrake) { SetBrakeTorque(handBrake && HandBrakeWheel ? 1 : 0); }
    /// As a share of MaxBrakeTorque.
    void SetBrakeTorque(float brakeTorque) { CurrentBrakeTorque = MaxBrakeTorque * brakeTorque; }

    void SetDamage(float damage) override;
    void DoDeath() override;
    void RestoreObject() override;

protected:
    void LateUpdate() override;
    void ReadPose();
    /// Advances the model's spin by this frame, and gives it.
    Quat Spin();

private:
    struct ViewChild {
        Ref<Object> object;
        Quat initialRotation;
    };

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void EnableCollider();
    void RememberView();
    void MeasureContact(const WheelHit& hit);
    void LoseContact();
    void ForgetSlip();
    void ApplyGrip();
    void ApplyBrake();
    void ResistRoll();
    float SuspensionTilt() const;
    /// -1 on the left, 1 on the right.
    float Side() const { return Sign(Owner().LocalPosition().x); }

    std::vector<ViewChild> ViewChilds;
    Ref<Object> InitialParent;
    GroundConfigPtr ground;
    float GroundStiffness = 0;
    float CurrentRotateAngle = 0;
    Vec3 HubOpenSide{0};  ///< of the hub's mesh, while the model is off and the hub shows from every side
};

}  // namespace Torvik
