#pragma once

#include <array>
#include <vector>

#include "platform/prelude.h"

namespace Torvik {

class CarController;
class LightObject;

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse, Alarm };
enum class TurnsStates { Off, Left, Right, Alarm };

/// All the lamps of a car or a trailer. Every command is repeated on AdditionalLighting.
class CarLighting : public Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  ///< seconds lit, and as long dark
    Event<CarLightType, bool> OnSetActiveLight;
    Ref<CarLighting> AdditionalLighting;  ///< the hitched trailer's

    bool InBrake = false;
    bool MainLightsIsOn = false;
    TurnsStates CurrentTurnsState = TurnsStates::Off;

    // These switch the lamps and leave the flags above as they are.
    void SetActiveMainLights(bool on) { SetActiveGroup(CarLightType::Main, on); }
    void SetActiveBrake(bool on) { SetActiveGroup(CarLightType::Brake, on); }
    void SetActiveReverse(bool on) { SetActiveGroup(CarLightType::Reverse, on); }

    /// Toggles the headlights.
    void SwitchMainLights();
    /// Starts that signal, or stops it when it is the one running.
    void TurnsEnable(TurnsStates state);
    /// Any of the above, by the kind of light. An unknown kind is ignored.
    void SetLights(CarLightType type, bool on);
    void SwithOffAllLights();
    /// The car whose brake and gear the lamps follow; at the start, the one on the same object.
    void SetCar(Ref<CarController> car);
    /// Makes a trailer's lighting the additional one. It takes these lamps' state at once, blinking in step.
    void Hitch(Ref<CarLighting> trailer);

private:
    void Start() override;
    void Update() override;
    void SetActiveGroup(CarLightType type, bool on);
    void SwitchLamps(CarLightType type, bool on);
    void SwitchTurnLamps(bool on);
    void RestartBlink();
    Routine Blink();

    std::vector<Ref<LightObject>> lamps;
    std::array<bool, 6> groupIsOn{};  ///< by CarLightType: what each group was last switched to
    Ref<CarController> Car;
    Task blink;
};

}  // namespace Torvik
