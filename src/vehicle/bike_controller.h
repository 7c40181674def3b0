#pragma once

#include "vehicle/car_controller.h"
#include "vehicle/wheel.h"

namespace Torvik {

/// A wheel whose model only spins, because a fork carries it.
class BikeWheel : public Wheel {
public:
    void MoveObject(Vec3 damageVelocity) override;
    void RestoreObject() override;

private:
    void Start() override;
    void LateUpdate() override;

    Vec3 StartLocalPos{};
};

/// The kit's two-wheeler: it leans into its turns, and a hard knock throws it out of control until it is reset.
/// `Wheels` holds the front wheel and then the rear one.
class BikeController : public CarController {
public:
    struct BikeConfig {
        Curve SpeedRollAngle = Curve::Linear({{0, 0}, {15, 35}});   ///< the lean at full steering, over m/s
        Curve RollAngualrLimit = Curve::Linear({{0, 1}, {15, 2}});  ///< radians a second, over m/s
        float WheelOffsetInMaxRoll = 0.1f;          ///< how far the tyres' contact moves inwards, lying flat
        float MaxHeightDiffWheelsForChangeCom = 1;  ///< at which the weight is wholly at one marker
        float MaxPitchAngularInAir = 2;             ///< radians per second squared
        float MaxYawAngularInAir = 2;
        float MaxReverseSpeedForCrash = 5;
        float MaxSqrGForceForCrash = 100;  ///< the squared change of velocity in one step
        float TargetReverseSpeed = 3;
    };

    BikeConfig Bike;
    Ref<Object> Handlebar;
    Ref<Object> FrontFork;
    Ref<Object> RearForkParent;  ///< made at the rear fork's place unless set
    Ref<Object> RearFork;
    Ref<Object> FrontComPosition;
    Ref<Object> RearComPosition;
    Event<> OnCrashAction;
    bool InCrash = false;

    void ResetVehicle() override;

private:
    const char* MissingPiece() const override;
    void SetUp() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Crash();
    void ShiftWeight();
    void Lean();
    void SteerInTheAir();
    void PushBackwards();
    Wheel& Front() const { return *Wheels[0]; }
    Wheel& Rear() const { return *Wheels[1]; }

    Quat handlebarRest;
    Vec3 frontForkRest{};
    Vec3 frontHubRest{};  ///< in the bike's space
    Quat rearForkRest;
    Vec3 rearForkAim{};  ///< from its pivot to the hub at rest, in the space of the pivot's parent
    Vec3 previousVelocity{};
};

}  // namespace Torvik
