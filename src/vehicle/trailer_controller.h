#pragma once

#include "platform/physics/joint.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {

class CarController;
class CarLighting;

/// How freely a trailer moves on its hitch. The joint's x is `Axis`.
struct ConfigurableJointConfig {
    Vec3 Axis = kUp;
    JointMotion XMotion = JointMotion::Locked;
    JointMotion YMotion = JointMotion::Limited;
    JointMotion ZMotion = JointMotion::Locked;
    JointMotion AngularXMotion = JointMotion::Limited;
    JointMotion AngularYMotion = JointMotion::Limited;
    JointMotion AngularZMotion = JointMotion::Limited;
    float HighAngularXLimit = 100;
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5e6f;  ///< what breaks the joint
    float BreakTorque = 5e6f;

    void ApplyTo(ConfigurableJoint& joint) const;
};

/// A trailer. Parked, it stands braked on its leg; hitched, it follows the car and shares its brakes and lights.
class TrailerController : public VehicleControllers {
public:
    Ref<Object> TrailerConnectorPosition;  ///< the hitch, with the trigger that a car finds; a direct child
    Ref<Object> TrailerSupportObject;      ///< the leg
    Vec3 ConnectedSupportPosition{};
    Vec3 DisconnectedSupportPosition{};
    float ConnectSpeed = 2;  ///< per second: how fast the gap at the hitch is drawn in
    ConfigurableJointConfig JointConfig;
    Ref<Torvik::CarLighting> CarLighting;  ///< the one on the same object unless set

    Ref<CarController> ConnectedToCar;
    Ref<platform::ConfigurableJoint> ConfigurableJoint;

    /// Hitches to the car, or unhitches when it is empty. Only a car calls it.
    void ConnectVehicle(Ref<CarController> car);

private:
    void SetUp() override;
    void FixedUpdate() override;
    void CreateJoint();
    void RemoveJoint();
    void MoveSupport();
    void Settle();
    /// True while there is free travel left.
    bool DrawIn();
    void DriveWheels(float torque, float brake);
    float HitchGap() const;

    bool AfterJointCreate = false;
};

}  // namespace Torvik
