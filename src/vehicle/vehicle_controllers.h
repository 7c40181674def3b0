#pragma once

#include <vector>

#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
class Rigidbody;
}  // namespace platform

namespace Torvik {

class VehicleSFX;
class Wheel;

/// What every kit vehicle shares: a rigid body on wheels, its motion, its contacts, reset and repair.
/// A vehicle that lacks its body, centre of mass or meshes logs one error and disables itself.
class VehicleControllers : public Component {
public:
    std::vector<Ref<Wheel>> Wheels;            ///< on a car: front left, front right, rear left, rear right
    Ref<Object> COM;                           ///< marks the centre of mass; a direct child
    std::vector<Ref<MeshRenderer>> BaseViews;  ///< what decides VehicleIsVisible; the largest mesh when left empty
    Ref<Object> FirstPersonCameraPos;

    Event<VehicleControllers&, const Collision&> CollisionAction;
    Event<VehicleControllers&, const Collision&> CollisionStayAction;
    Event<> BeforeResetVehicleAction;
    Event<> AfterResetVehicleAction;

    Ref<Rigidbody> RB;
    platform::Bounds Bounds;       ///< of the meshes at creation, in the vehicle's space
    float Size = 0;                ///< the longest edge of Bounds
    bool IsPlayerVehicle = false;  ///< the player rig is bound to it
    bool IsLocalVehicle = true;    ///< this machine simulates it

    bool VehicleIsGrounded = false;
    float CurrentSpeed = 0;   ///< m/s
    float VelocityAngle = 0;  ///< from the nose to the direction of travel, -180..180; positive to the right
    float PrevVelocityAngle = 0;

    /// Puts the vehicle back on its wheels, two metres up.
    virtual void ResetVehicle();
    /// Repairs it.
    virtual void RestoreVehicle();

    /// The body's pose, or the object's while that is inactive.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    /// In the unit that the settings name.
    float SpeedInHour() const;
    /// 1 forwards, -1 backwards, 0 below 1 m/s.
    int VehicleDirection() const;
    /// Whether some camera sees it; checked twice a second.
    bool VehicleIsVisible();
    /// The first sound component below it; empty when there is none.
    Ref<VehicleSFX> VehicleSounds();

    /// Public because a hanging part passes its own contacts on.
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// The rest of the creation step, for a vehicle that is complete.
    virtual void SetUp() {}
    void FixedUpdate() override;
    /// What the template lacks; null when it is complete.
    virtual const char* MissingPiece() const;

private:
    void Awake() final;
    void OnCollisionStay(const Collision& collision) override;
    void MeasureBody();
    void AddAiDetectionBox();
    bool MovesByBody() const { return RB && Owner().IsActive(); }

    Ref<VehicleSFX> sounds;
    double LastCheckVisibleTime = 0;
    bool visible = false;
};

}  // namespace Torvik
