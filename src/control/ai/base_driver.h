#pragma once

#include "control/ai/ai_path.h"
#include "vehicle/car_control.h"

namespace Torvik {

class CarController;

/// What the AI drivers of kit cars share: the controls, steering at a point, boost zones, and getting unstuck.
class BaseAIControl : public Component, public ICarControl {
public:
    AIConfigAssetPtr AIConfigAsset;
    Torvik::BaseAIConfig BaseAIConfig;  ///< the asset's, from the first frame
    bool Reverse = false;               ///< backing out of where it was stuck

    float Acceleration() const override { return std::max(pedals, 0.f); }
    float BrakeReverse() const override { return std::max(-pedals, 0.f); }
    float Horizontal() const override { return steering; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }

    /// How hard either pedal is pressed.
    float Vertical() const { return std::abs(pedals); }
    /// Positive accelerates, negative brakes.
    void SetVertical(float value) { pedals = value; }
    /// Enters a boost zone, or with none leaves it.
    void SetActiveTrigger(Ref<AITrigger> trigger);

protected:
    void Start() override;
    /// Logs why this driver cannot drive, and switches it off.
    void GiveUp(std::string_view reason);
    /// The asset's extra settings, or the defaults when it is of another kind.
    template <class Asset, class Config>
    Config Extras(Config Asset::*member) const {
        const auto* asset = dynamic_cast<const Asset*>(AIConfigAsset.get());
        return asset ? asset->*member : Config{};
    }

    /// Degrees from the nose to a point; positive to the right.
    float AngleTo(Vec3 point) const;
    /// The speed for a turn that lies `lookAngle` off the nose, where a straight allows `topSpeed`.
    float SpeedForTurn(float lookAngle, float topSpeed) const;
    /// The pedal, -1..1, that brings the car to a speed.
    float PedalFor(float speed) const;
    void SteerAt(Vec3 point);
    void Park();
    /// True once every `interval` seconds; `last` is its memory.
    static bool TimeFor(double& last, float interval);

    /// After a wait, backs a stuck car up with that much pedal, or resets it when backing up did not help.
    void CheckStuck(float reversePedal);
    void StepReverse();

    Ref<CarController> Car;
    LayerMask AiDetectionMask;
    bool handBrake = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float pedals = 0;
    float steering = 0;
    bool boost = false;
    Ref<AITrigger> ActiveTrigger;
    float ReverseTimer = 0;  ///< time stuck, then time backing up
    double LastReverseTime = 0;
};

/// A driver that keeps track of its progress along a path.
class PositioningAIControl : public BaseAIControl {
public:
    Ref<Torvik::AIPath> AIPath;  ///< the scene's first path unless set
    float SpeedLimit = 0;        ///< the route's, at the progress point
    float ProgressDistance = 0;  ///< keeps growing lap after lap
    Torvik::AIPath::RoutePoint ProgressPoint;
    Torvik::AIPath::RoutePoint TargetPoint;          ///< where it steers
    Torvik::AIPath::RoutePoint TurnPredictionPoint;  ///< what it slows for

    bool Finished() const { return AIPath && !AIPath->LoopedPath && ProgressDistance >= AIPath->Length(); }

protected:
    void Start() override;
    void FixedUpdate() override;
    /// One step's driving, when neither finished nor backing up. The two points ahead are fresh.
    virtual void Drive() {}

private:
    void FindPlaceOnPath();
    void AdvanceProgress();
    void LookAhead();
};

}  // namespace Torvik
