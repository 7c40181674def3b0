#pragma once

#include "tuning/tuner.h"

/// Tunes the final drive and the six gears of a vehicle-physics car. The names count first gear as the third ratio,
/// after reverse and neutral.
class Hexel_RatioSlider : public Tuner {
public:
    Hexel_RatioSlider();

    void UpdateFinalValue(float value) { Set(0, value); }
    void Update3RatioValue(float value) { Set(1, value); }
    void Update4RatioValue(float value) { Set(2, value); }
    void Update5RatioValue(float value) { Set(3, value); }
    void Update6RatioValue(float value) { Set(4, value); }
    void Update7RatioValue(float value) { Set(5, value); }
    void Update8RatioValue(float value) { Set(6, value); }

    /// A car's first visit to the garage stores its own ratios.
    void LoadSliderValues();
    void SaveSliderValues();
    void SyncGearsWithSliders() { ShowValues(); }
    /// Restores the model's own ratios, and saves them.
    void ResetRatio();

private:
    void Awake() override;
    void Start() override;
};
