#pragma once

#include <memory>
#include <optional>

#include "platform/scene/object.h"

namespace platform {

class ActionSet;

/// What the player's hands and feet are doing.
struct DriverInputs {
    float accelerator = 0, brake = 0;  ///< 0..1
    float steer = 0;                   ///< -1..1
    bool handbrake = false, boost = false, horn = false;
    std::optional<int> lever;  ///< 1 drive, 0 neutral, -1 reverse, while there is a gear lever
};

enum class DriverCommand { Lights, LeftSignal, RightSignal, Hazards, NextGear, PrevGear, Starter, Upright, NextView };

/// On a vehicle without a drivetrain: it is given the commands that would act on one.
class ICommandedVehicle {
public:
    virtual void Obey(DriverCommand command) = 0;

protected:
    ~ICommandedVehicle() = default;
};

/// The player's controls for a car of either kit: keys, gamepad and touch in one. It sits on the control panel, so
/// hiding the panel takes the player's hands off the car.
class DriverControls : public Component {
public:
    DriverInputs touch;  ///< written by the on-screen controls

    /// The inputs meant for that vehicle: none unless it is the player's and a panel is shown.
    static DriverInputs For(const Object& vehicle);
    /// Acts on the player's vehicle or its camera.
    void Give(DriverCommand command);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float Value(std::string_view action) const;

    static inline Ref<DriverControls> shown;
    std::shared_ptr<ActionSet> actions;
    DriverInputs inputs;
    bool starterHeld = false;
};

}  // namespace platform
