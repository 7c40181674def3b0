#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/curve.h"

namespace platform {

struct Motor {
    float peakTorque = 150;  ///< N m
    float idle = 850;        ///< rpm
    float redline = 6200;
    Curve torqueCurve = Curve::Constant(1);  ///< share of the peak over the share of the redline
    float turbo = 0;                         ///< the share of torque that it adds at full pressure
    float boost = 0;                         ///< the same, while the boost is held

    bool running = true;
    float rpm = 0;
    float turboPressure = 0;  ///< 0..1
    float boostLeft = 1;      ///< 0..1; it refills while unused
    bool boosting = false;

    /// Runs for a physics step and gives its torque, negative when it brakes. `shaftRpm` is what the wheels turn the
    /// gearbox at; there is none with the clutch open.
    float Step(float throttle, bool wantsBoost, std::optional<float> shaftRpm);
};

/// An automatic gearbox. A shift by hand holds its gear for a while.
struct Transmission {
    std::vector<float> gears;  ///< reverse (negative), neutral (0), then first gear and up
    float finalGearRatio = 4;
    float shiftTime = 0.3f;  ///< seconds

    int gear = 1;         ///< -1 reverse, 0 neutral, 1 first
    float shiftLeft = 0;  ///< seconds until the clutch closes
    float holdLeft = 0;   ///< seconds until it shifts by itself again

    int TopGear() const { return static_cast<int>(gears.size()) - 2; }
    /// Turns of the engine for one of the wheels.
    float Ratio(int ofGear) const { return gears[ofGear + 1] * finalGearRatio; }
    bool IsShifting() const { return shiftLeft > 0; }
    /// "R", "N" or the number.
    std::string GearName() const;

    /// Up or down among the forward gears.
    void ShiftByHand(int by);
    /// `roadRpm` is that of a wheel that does not slip.
    void Step(const Motor& motor, float roadRpm, float throttle);
};

/// A limited-slip differential between outputs A and B: left and right, or front and rear.
struct Differential {
    float biasAB = 0.5f;          ///< B's share of the torque
    float slipTorque = 300;       ///< the most that it moves from the faster output to the slower, N m
    float coastStiffness = 0.5f;  ///< the share of that which is left off the throttle

    /// The torques of A and B. `lead` is how much faster A spins, and `inertia` that of one output.
    Vec2 Split(float torque, float lead, float inertia, bool coasting) const;
};

}  // namespace platform
