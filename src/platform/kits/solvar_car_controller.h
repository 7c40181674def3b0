#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Drivetrain;
class Rigidbody;
class RoadWheel;

enum class IndicatorsOn { Off, Right, Left, All };

/// The car-controller kit's vehicle. Every vehicle's root carries one, for its speed, its light switches and what
/// the camera needs, but it drives only those whose `Vehicle` is set. Switched off, it holds such a car on the brakes.
class Solvar_CarControllerV3 : public Component {
public:
    bool Vehicle = false;
    Ref<Drivetrain> drivetrain;  ///< of a car of either kit
    /// See platform/kits/drive/road_wheel.h. They are set only on a `Vehicle`.
    Ref<RoadWheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;

    Vec3 size{1.7f, 1.4f, 4.3f};         ///< metres; the camera keeps its distance by it
    Ref<Object> cockpitView, wheelView;  ///< the camera skips a view that is not set

    bool canControl = false;          ///< the player drives it
    bool externalController = false;  ///< the inputs and the gear are written from outside

    float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
    float fuelInput = 1;
    bool hornInput = false;
    int currentGear = 0;  ///< 0 is first
    int direction = 1;    ///< -1 in reverse
    bool changingGear = false;
    bool automaticGear = true;
    bool semiAutomaticGear = false;  ///< a gear chosen by hand is being held
    bool engineRunning = true;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;

    float speed = 0;  ///< km/h, whatever drives the vehicle
    float engineRPM = 0;

    // These two act only on a `Vehicle`.
    void SetCanControl(bool state);
    void SetEngine(bool running);
    /// Off, low beam, high beam, off.
    void CycleHeadLights();
    /// Switches those indicators on, or off when they are.
    void ToggleIndicators(IndicatorsOn which);

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FollowPlayer();
    void FollowInputs();

    Ref<Rigidbody> body;
};

}  // namespace platform
