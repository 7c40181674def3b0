#pragma once

namespace Torvik {

/// The driver of a kit car: the player's input, an AI driver or a network replica. A component implements it.
class ICarControl {
public:
    /// 0..1. In reverse with the automatic gearbox the two pedals change places.
    virtual float Acceleration() const = 0;
    virtual float BrakeReverse() const = 0;
    /// -1..1; positive steers right.
    virtual float Horizontal() const = 0;
    /// -1..1; only a motorbike reads it.
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

protected:
    ~ICarControl() = default;
};

}  // namespace Torvik
