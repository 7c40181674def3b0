#pragma once

#include "tuning/tuner.h"

/// Tunes the three differentials of a vehicle-physics car, all to one value, and its centre of mass.
class Hexel_Awd : public Tuner {
public:
    enum Row { kBias, kSlipTorque, kCoastStiffness };

    float centerZ_pos = 0;               ///< the model's own centre of mass, in metres ahead of its middle
    float centerValue = 0;               ///< the one the car starts with, for other players; it follows the snapshot
    bool centerModifiye_acildi = false;  ///< "the centre's editor is open": the centre of mass follows the handle

    Hexel_Awd();

    /// Does nothing unless this device stores that row for this model.
    void Set(int row, float value) override;
    void BiasAB(float value) { Set(kBias, value); }
    void SlipTork(float value) { Set(kSlipTorque, value); }
    void coastStiff(float value) { Set(kCoastStiffness, value); }
    void LoadDifferantials();
    void SaveDifferantials() { Store(); }
    void SyncDifferanWithSliders() { ShowValues(); }

    /// Moves the centre of mass along the car.
    void Center(float value);
    /// The model's own while none is stored.
    float StoredCenter() const;
    void LoadCenter() { Center(StoredCenter()); }
    /// Stores where the handle is.
    void SaveCenter();
    /// Stores the model's own centre; neither the car nor the handle moves.
    void resetCenter();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};
