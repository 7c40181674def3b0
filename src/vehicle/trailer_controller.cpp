/*
 * Hitches a trailer to a car with a physics joint and drives its wheels in each physics step.
 * ConnectVehicle makes the joint with as much free travel as the gap between the two hitches;
 * FixedUpdate then holds the trailer's speed at zero until the gap is small, and draws the travel
 * in to nothing. After that the wheels take the car's brake. With no car the joint is removed and
 * the wheels are braked.
 */
#include "vehicle/trailer_controller.h"

#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/wheel.h"

namespace Torvik {
namespace {

constexpr float kRollingTorque = 1e-7f;  // marks the wheels as driven without driving them
constexpr float kSettledGap = 0.05f;

}  // namespace

void TrailerController::SetUp() {
    if (!TrailerSupportObject) LogError("[{}] trailer without TrailerSupportObject", Owner().name);
    if (!CarLighting) CarLighting = Owner().Get<Torvik::CarLighting>();
}

void TrailerController::ConnectVehicle(Ref<CarController> car) {
    // ConnectedToCar changes before anything else, since CreateJoint and HitchGap read the new car
    // from it.
    if (const Ref<CarController> previous = std::exchange(ConnectedToCar, car)) {
        if (const auto lighting = previous->Owner().Get<Torvik::CarLighting>()) lighting->AdditionalLighting = nullptr;
        // The former car no longer drives these lights, so they are put out here.
        if (CarLighting) CarLighting->SwithOffAllLights();
    }
    // On unhitching, the joint stays until the next FixedUpdate removes it.
    if (!car) return;
    RemoveJoint();
    CreateJoint();
    if (const auto lighting = car->Owner().Get<Torvik::CarLighting>()) lighting->Hitch(CarLighting);
}

void TrailerController::CreateJoint() {
    platform::ConfigurableJoint& joint = *(ConfigurableJoint = Owner().Add<platform::ConfigurableJoint>());
    joint.anchor = TrailerConnectorPosition->LocalPosition();
    joint.connectedAnchor = ConnectedToCar->TrailerConnectorPosition->LocalPosition();
    JointConfig.ApplyTo(joint);
    // Starts at the present gap, so the joint is within its limit from the outset and does not
    // snatch the trailer to the car.
    joint.linearLimit = HitchGap();
    joint.linearLimitSpring = {.spring = 1e7f, .damper = 1e6f};

    // The limits count from straight behind the car, however the trailer stands now.
    const Quat standing = Rotation();
    SetRotation(ConnectedToCar->Rotation());
    joint.Connect(ConnectedToCar->RB);
    SetRotation(standing);
    AfterJointCreate = true;
}

void ConfigurableJointConfig::ApplyTo(ConfigurableJoint& joint) const {
    joint.axis = Axis;
    joint.xMotion = XMotion;
    joint.yMotion = YMotion;
    joint.zMotion = ZMotion;
    joint.angularXMotion = AngularXMotion;
    joint.angularYMotion = AngularYMotion;
    joint.angularZMotion = AngularZMotion;
    joint.lowAngularXLimit = LowAngularXLimit;
    joint.highAngularXLimit = HighAngularXLimit;
    joint.angularYLimit = AngularYLimit;
    joint.angularZLimit = AngularZLimit;
    joint.breakForce = BrakeForce;
    joint.breakTorque = BreakTorque;
}

void TrailerController::RemoveJoint() {
    if (ConfigurableJoint) ConfigurableJoint->DestroyNow();
    AfterJointCreate = false;
}

float TrailerController::HitchGap() const {
    return Distance(TrailerConnectorPosition->Position(), ConnectedToCar->TrailerConnectorPosition->Position());
}

void TrailerController::FixedUpdate() {
    VehicleControllers::FixedUpdate();
    MoveSupport();
    // The joint can break under load while the car is still set. The car is asked to undo the
    // link, and ConnectedToCar is then read afresh below.
    if (ConnectedToCar && !ConfigurableJoint) ConnectedToCar->TryConnectDisconnectTrailer();
    if (!ConnectedToCar) {
        RemoveJoint();
        return DriveWheels(0, 1);
    }
    if (AfterJointCreate) Settle();
    // No brake while the gap closes, so that the wheels let the trailer roll up to the car.
    if (DrawIn()) return DriveWheels(kRollingTorque, 0);
    DriveWheels(ConnectedToCar->CurrentGear == 0 ? 0 : kRollingTorque, ConnectedToCar->CurrentBrake);
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    const Vec3 at = TrailerSupportObject->LocalPosition();
    const Vec3 target = ConnectedToCar ? ConnectedSupportPosition : DisconnectedSupportPosition;
    // The leg moves by at most one unit of length a second.
    if (at != target) TrailerSupportObject->SetLocalPosition(MoveTowards(at, target, kPhysicsStep));
}

void TrailerController::Settle() {
    // Takes away, step by step, the speed that the pull of the joint gives the trailer, until the
    // hitches are less than kSettledGap apart.
    RB->velocity = RB->angularVelocity = {};
    AfterJointCreate = HitchGap() >= kSettledGap;
}

bool TrailerController::DrawIn() {
    float& travel = ConfigurableJoint->linearLimit;
    if (travel <= 0) return false;
    // Each step removes a fixed share of what is left, which alone would never reach 0, so
    // anything under 0.01 is dropped at once. With ConnectSpeed 2, a step of 0.02 s would remove 4
    // percent.
    travel = travel < 0.01f ? 0 : Lerp(travel, 0, kPhysicsStep * ConnectSpeed);
    return true;
}

void TrailerController::DriveWheels(float torque, float brake) {
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(torque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace Torvik
