#pragma once

// What shows how a car of either kit is being driven.

#include <map>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/kits/drive/drivetrain.h"

namespace platform {

class Light;
class MeshRenderer;
class ParticleSystem;
class Solvar_CarControllerV3;
class TrailRenderer;

/// A lamp that follows the car's switches and pedals. Its lens is the first material of `lens`.
class Solvar_Light : public Component {
public:
    enum class Kind { Head, Tail, Brake, TurnLeft, TurnRight, Reverse };

    Ref<Solvar_CarControllerV3> car;
    Kind kind = Kind::Head;
    Color glow = kWhite;
    Ref<MeshRenderer> lens;
    Ref<Light> beam;  ///< optional

    /// 0 dark, 1 lit, more for the high beam.
    float Brightness() const { return brightness; }

private:
    void Update() override;
    float Wanted() const;
    void AimBeam();

    float brightness = 0;
};

/// The steering wheel and the two needles. Each turns about its own z.
class DriveGauges : public Component {
public:
    Ref<Drivetrain> drivetrain;
    Ref<Object> steeringWheel, speedNeedle, revNeedle;
    float steeringLock = 150;  ///< degrees each way
    float needleSweep = 240;
    float fullSpeed = 60;  ///< m/s
    float fullRpm = 8000;

private:
    void Update() override;

    float steer = 0;
};

/// Skid marks, whatever the tyres throw up, and the exhaust.
class DriveEffects : public Component {
public:
    Ref<Drivetrain> drivetrain;
    std::vector<Ref<TrailRenderer>> skidMarks;  ///< one for each wheel
    /// The address of the particle template for a rolling or a sliding tyre; empty for none.
    std::function<std::string(const Footing&, bool sliding)> particlesOf;
    std::vector<Ref<ParticleSystem>> exhausts, boostFlames;

private:
    void Update() override;
    void ThrowUp(const RoadWheel& wheel, const WheelHit& hit);

    std::map<std::string, Ref<ParticleSystem>> particles;
    RandomStream random;
};

}  // namespace platform
