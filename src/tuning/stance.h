#pragma once

// The stance of kit cars and of the car-controller kit's cars. Both store it under the same keys.

#include "tuning/tuner.h"

/// "Suspension": tunes a kit car's camber, wheel offset, suspension distance and wheel size, by pairs of wheels.
class Vekrin_Suspansiyon : public Tuner {
public:
    Vekrin_Suspansiyon();

    void SetFrontCambersBySlider(float value) { Set(0, value); }
    void SetRearCambersBySlider(float value) { Set(1, value); }
    void SetFrontOffsetBySlider(float value) { Set(2, value); }
    void SetRearOffsetBySlider(float value) { Set(3, value); }
    void SetFrontDistanceBySlider(float value) { Set(4, value); }
    void SetRearDistanceBySlider(float value) { Set(5, value); }
    void SetFrontScaleBySlider(float value) { Set(6, value); }
    void SetRearScaleBySlider(float value) { Set(7, value); }

    void LoadStats() { Load(); }
    /// Stores the left wheels' values.
    void SaveStats() { Store(); }

private:
    void Start() override;
};

/// Tunes the suspension distance, camber and wheel offset of a car-controller car, by pairs of wheels.
/// The car's CarModificationSync has it restored and saved.
class SolvarStance : public Tuner {
public:
    enum Row { kFrontDistance, kRearDistance, kFrontCamber, kRearCamber, kFrontOffset, kRearOffset };

    SolvarStance();

    /// Applies what is stored, if the front distance is.
    void Restore();
    using Tuner::IsStored;
    using Tuner::Store;

private:
    void Start() override;
};

/// On the garage's stance panel for car-controller cars: when that first opens on a car that was never saved, the
/// front left wheel takes the camber slider's value.
class SuspansionSetting : public Component {
    void Start() override;
};
