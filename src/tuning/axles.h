#pragma once

#include "tuning/tuner.h"

/// Tunes both axles of a vehicle-physics car: anti-roll bar, toe and caster, and the front one's Ackermann steering.
class Hexle_rear : public Tuner {
public:
    static constexpr int kFirstFrontRow = 0, kFirstRearRow = 3;

    bool ackermanToggle_ = false;  ///< for other players; it follows the snapshot

    Hexle_rear();

    void FrontAnti(float value) { Set(0, value); }
    void FrontToe(float value) { Set(1, value); }
    void FrontCaster(float value) { Set(2, value); }
    void RearAnti(float value) { Set(3, value); }
    void RearToe(float value) { Set(4, value); }
    void RearCaster(float value) { Set(5, value); }
    void Ackerman(bool value);

    void LoadWheel();
    void SaveWheel();

private:
    void Start() override;
    bool& AckermannFlag() const;
    void ShowAckermann(std::string_view text) const;
};
