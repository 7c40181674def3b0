#pragma once

#include "tuning/tuner.h"

/// Tunes the front and the rear wheels of a vehicle-physics car: suspension length, camber, mass, and the tyres'
/// stiffness and grip. Its snapshot is read from a second set of keys.
class Hexel_Wheel : public Tuner {
public:
    Hexel_Wheel();

    void FrontDistance(float value) { Set(0, value); }
    void FrontCamber(float value) { Set(1, value); }
    void FrontMass(float value) { Set(2, value); }
    void FrontLonStiff(float value) { Set(3, value); }
    void FrontLonGrip(float value) { Set(4, value); }
    void FrontLaterStiff(float value) { Set(5, value); }
    void FrontLaterGrip(float value) { Set(6, value); }
    void RearDistance(float value) { Set(7, value); }
    void RearCamber(float value) { Set(8, value); }
    void RearMass(float value) { Set(9, value); }
    void RearLonStiff(float value) { Set(10, value); }
    void RearLonGrip(float value) { Set(11, value); }
    void RearLaterStiff(float value) { Set(12, value); }
    void RearLaterGrip(float value) { Set(13, value); }

    /// In the garage, a row with no key stores the wheels' own value.
    void LoadWheel();
    /// Stores both sets of keys.
    void SaveWheel();
    /// Stores the snapshot's keys.
    void SaveWheelFirst();
    /// Restores the model's own values, and saves them.
    void ResetWheel();

private:
    void Awake() override;
    void Start() override;
};
