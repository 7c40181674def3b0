#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
}

namespace Torvik {

struct EngineConfig {
    bool isStartedEngine = false;
    float MaxMotorTorque = 150;     ///< N m, shared by the drive wheels
    Curve MotorTorqueFromRpmCurve;  ///< torque factor over thousands of rpm
    float MaxRPM = 7000;
    float MinRPM = 700;                   ///< idle
    float RPMEngineToRPMWheelsFast = 15;  ///< per second: how fast the revs rise under throttle
    float RPMEngineToRPMWheelsSlow = 4;   ///< per second, otherwise
    float SpeedLimit = 0;                 ///< m/s; torque fades from half of it; 0 for none

    float CutOffRPM = 6800;
    float TargetCutOffRPM = 6400;  ///< where the limiter pulls the revs to
    float CutOffTime = 0.1f;

    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;
    float TurboDecreaseSpeed = 10;
    float TurboAdditionalTorque = 0.2f;  ///< share of the torque added at full turbo

    bool EnableBoost = false;
    float BoostAmount = 2;           ///< seconds; never refilled
    float BoostAdditionalPower = 1;  ///< share of the torque added

    float ProbabilityBackfire = 0.2f;  ///< at a cut-off and at an upshift
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;  ///< a downshift must land this far below RPMToNextGear
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;
    float ChangeDownGearTime = 0.2f;
    Ref<AudioSource> gearSound;  ///< played at every upshift
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  ///< first gear first
    float MainRatio = 1;
    bool HasRGear = true;
    float ReversGearRatio = 1;  ///< positive
};

/// A car holds two: `Steer` for the settings, and `steerConfig` for the three live fields at the top.
struct SteerConfig {
    bool basti = false;  ///< "pressed": the horn is held
    Ref<AudioSource> hornSource;
    float CurrentsteerAngle_ = 0;

    float MaxSteerAngle = 25;
    bool EnableSteerLimit = true;
    Curve SteerLimitCurve;               ///< share of the lock over m/s
    Curve SteerChangeSpeedToVelocity;    ///< degrees a second over the gap between steer and velocity angle
    Curve SteerChangeSpeedFromVelocity;  ///< the same, while turning away from the direction of travel

    float MaxVelocityAngleForHelp = 120;
    float MinSpeedForHelp = 1.5f;     ///< m/s: drift help above it, spin help below
    float HelpDriftIntensity = 0.8f;  ///< counter-steer per degree of slide
    Curve HandBrakeAngularHelpCurve;  ///< yaw acceleration over a yaw rate, in radians
    Curve DriftResistanceCurve;       ///< the same, over a yaw rate that is negative while the slide grows
    float MaxSpeedForMaxAngularHelp = 20;
    float DriftLimitAngle = 0;  ///< where a growing slide is stopped; 0 for nowhere

    float ABS = 0;  ///< 0 for none; higher releases earlier
    float TCS = 0;  ///< 0 for none; higher cuts earlier

    void PlayHorn() const;
    void StopHorn() const;
};

}  // namespace Torvik
