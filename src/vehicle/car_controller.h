#pragma once

#include "vehicle/car_config.h"
#include "vehicle/car_control.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {

class DamageableObject;
class IDriverHands;
class TrailerController;

/// The kit car. Each physics step it reads its driver and runs the engine, gearbox, brakes and steering.
class CarController : public VehicleControllers {
public:
    using EngineConfig = Torvik::EngineConfig;
    using GearboxConfig = Torvik::GearboxConfig;
    using SteerConfig = Torvik::SteerConfig;

    // The driver.
    Ref<ICarControl> CarControl;  ///< the first one on the object unless set; may change at any time
    bool BlockControl = false;    ///< every control counts as released

    float HorizontalControl() const { return Obeys() ? CarControl->Horizontal() : 0; }
    bool InHandBrake() const { return Obeys() && CarControl->HandBrake(); }
    /// Binds the player rig to this car, making the rig if need be; unbinds it.
    void EnterInCar();
    void ExitFromCar();
    void ResetVehicle() override;

    // The engine.
    EngineConfig Engine;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;                ///< seconds that a start takes
    Ref<DamageableObject> EngineDamageableObject;  ///< its health scales the throttle and the chance of a start
    Event<float> OnStartEngineAction;              ///< a start of that length begins
    Event<> OnStopEngineAction;
    Event<> BackFireAction;

    bool EngineIsOn = false;
    float EngineRPM = 0;
    float TargetRPM = 0;
    float EngineLoad = 0;           ///< -1..1
    float CurrentAcceleration = 0;  ///< the pedals, after the swap in reverse
    float CurrentBrake = 0;
    float CurrentTurbo = 0;  ///< 0..1
    float BoostAmount = 0;   ///< seconds left
    bool InBoost = false;
    bool InCutOff = false;
    float TCSMultiplayer = 1;  ///< the share of the torque that traction control leaves

    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability(float probability);
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    /// 0..1.
    float EngineHealth() const;
    /// The engine's torque at this moment, as a factor.
    float CurrentMotorTorque() const;
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }

    // The gearbox.
    GearboxConfig Gearbox;
    Event<int> OnChangeGearAction;
    int CurrentGear = 0;               ///< -1 reverse, 0 neutral. Writing it raises no event; SetCurrentGear does
    std::vector<float> AllGearsRatio;  ///< overall ratios by CurrentGearIndex
    std::vector<Ref<Wheel>> DriveWheels;

    void SetCurrentGear(int gear);
    void NextGear();
    void PrevGear();
    int CurrentGearIndex() const { return CurrentGear + 1; }
    int TopGear() const { return static_cast<int>(Gearbox.GearsRatio.size()); }
    bool InChangeGear() const { return ChangeGearTimer > 0; }

    // Steering and brakes.
    SteerConfig Steer;        ///< the settings
    SteerConfig steerConfig;  ///< the live steer angle and horn
    float hornUpdateInterval = 0.3f;
    Ref<Object> SteerWheel;                                 ///< the model in the cabin; optional
    float SteerWheelMaxAngle = 0;                           ///< its turn at full lock
    bool rotateX = true, rotateY = false, rotateZ = false;  ///< the axes that it turns about
    float CurrentSteerAngle = 0;
    bool ABSIsActive = false;
    std::vector<Ref<Wheel>> SteeringWheels;

    // The trailer.
    LayerMask TrailerConnectorMask;
    Ref<Object> TrailerConnectorPosition;  ///< the hitch; a direct child
    Event<> OnConnectTrailer;              ///< after hitching and after unhitching
    bool CanConnectTrailer = false;
    Ref<TrailerController> ConnectedTrailer;
    Ref<TrailerController> NearestTrailer;

    /// Unhitches the trailer, or hitches the one in reach unless another car holds it.
    virtual void TryConnectDisconnectTrailer();

protected:
    void SetUp() override;
    void FixedUpdate() override;
    const char* MissingPiece() const override;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Obeys() const { return CarControl && !BlockControl; }

    void SetUpEngine();
    Routine RunStarter();
    void StepEngine();
    void StepStoppedEngine();
    void ReadPedals();
    void StepTractionControl();
    void StepCutOff();
    void StepRevs();
    void StepTurbo();
    void StepBoost();
    float DriveWheelRPM() const;
    float DemandedRPM() const;

    void SetUpTransmission();
    void StepTransmission();
    void DriveTheWheels();
    void ShiftByRevs();
    void ShiftByPedals();
    float GearRatio(int gear) const;

    void StepBrakes();
    void StepSteering();
    void HelpYaw();
    void HelpStandingSpin();
    float LimitDrift(float yawRate) const;
    float NextSteerAngle(bool helped) const;
    float SteerRate(bool helped) const;
    void PoseSteeringWheel();
    void BlendDriverHands();

    Task starter;
    float MaxMotorTorque = 0;  ///< of one drive wheel
    float CutOffTimer = 0;
    float ChangeGearTimer = 0;
    float PrevSteerAngle = 0;
    float SteerWheelStartXAngle = 0;
    Ref<IDriverHands> hands;
    bool hornIsOn = false;
    double hornChangedAt = 0;
};

}  // namespace Torvik
