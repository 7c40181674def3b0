#pragma once

#include "vehicle/damage/damageable_object.h"

namespace Torvik {

class CarController;

/// Turns the needles in a car's cabin, until it is broken. Angles are about a needle's own z axis.
class DashboardInsideCar : public DamageableObject {
public:
    Ref<Object> SpeedArrow;
    float MaxSpeed = 280;  ///< m/s
    float MinSpeedAngle = 30, MaxSpeedAngle = 240;
    Ref<Object> RPMArrow;
    float MinRPMAngle = 30, MaxRPMAngle = 240;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { Point(0, 0); }
    void Point(float speedShare, float revShare) const;

    Ref<CarController> Car;
};

}  // namespace Torvik
