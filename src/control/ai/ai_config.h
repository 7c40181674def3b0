#pragma once

#include <memory>

#include "platform/prelude.h"

namespace Torvik {

/// What every AI driver is tuned by. Speeds are m/s.
struct BaseAIConfig {
    float MaxSpeed = 80;
    float MinSpeed = 6;                     ///< in the sharpest turns
    float SetSteerAngleMultiplayer = 2;     ///< gain from the angle to the target to the steering
    float OffsetToTargetPoint = 5;          ///< metres that the steering looks ahead; in a pursuit, seconds
    float SpeedFactorToTargetPoint = 0.5f;  ///< added to that for each m/s
    float OffsetTurnPrediction = 11;        ///< the same two, for the point that sets the speed
    float SpeedFactorToTurnPrediction = 0.6f;
    float LookAngleSppedFactor = 30;       ///< degrees to that point at which the speed is MinSpeed
    float ReverseWaitTime = 2;             ///< seconds stuck before backing up
    float ReverseTime = 2;                 ///< seconds of backing up
    float BetweenReverseTimeForReset = 6;  ///< stuck again within these seconds, the car is reset
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;  ///< 0 follows a car ahead at its speed, 1 ignores it
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    float ChangeHorizontalOffsetSpeed = 3;      ///< m/s sideways
    float OffsetForMainHitPoints = 0.7f;        ///< how far outside the car the front corner rays start
    float OffsetForMainHitDirections = 0.8f;    ///< their inward slant
    float OffsetForAdditionalHitPoints = 1.2f;  ///< how far outside the car the side rays start
    float MainHitDellayTime = 0.4f;             ///< seconds between the front rays
    float AdditionalHitDellayTime = 0.6f;       ///< and between the side rays
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    float HitDellayTime = 0.5f;
};

struct PursuitAIConfig {
    LayerMask ObstacleHitMask{Layer::Default, Layer::Vehicle, Layer::Prop};  ///< what the line of sight can meet
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150;
    float VisibilityAreaIgnoreObstacle = 30;  ///< nearer than this, the target is noticed through anything
    float HitDellayTime = 5;
};

/// Settings that drivers share. A driver given an asset of another kind uses the defaults for its own extras.
struct BaseAIConfigAsset {
    virtual ~BaseAIConfigAsset() = default;
    BaseAIConfig AIConfig;
};
struct RaceAIConfigAsset : BaseAIConfigAsset {
    Torvik::RaceAIConfig RaceAIConfig;
};
struct DriftAIConfigAsset : BaseAIConfigAsset {
    Torvik::DriftAIConfig DriftAIConfig;
};
struct PursuitAIConfigAsset : BaseAIConfigAsset {
    Torvik::PursuitAIConfig PursuitAIConfig;
};

using AIConfigAssetPtr = std::shared_ptr<const BaseAIConfigAsset>;

/// The asset of that name in data/kit/drivers.toml.
AIConfigAssetPtr LoadAIConfig(std::string_view name);

}  // namespace Torvik
