/*
 * Each frame the car's speed and revs become shares of full scale and turn the two needles; once
 * the dashboard is dead, Update leaves them alone.
 */
#include "vehicle/ui/dashboard_inside_car.h"

#include "vehicle/car_controller.h"
#include "vehicle/ui/needle.h"

namespace Torvik {

void DashboardInsideCar::Start() {
    Car = Owner().GetInParent<CarController>();
    if (Car) return;
    LogError("Car in parent not found");
    // Without a car above it there is nothing to show.
    Owner().Destroy();
}

void DashboardInsideCar::Update() {
    if (!Car || IsDead()) return;
    Point(InverseLerp(0, MaxSpeed, Car->CurrentSpeed), InverseLerp(0, Car->MaxRPM(), Car->EngineRPM));
}

void DashboardInsideCar::Point(float speedShare, float revShare) const {
    TurnNeedle(SpeedArrow, MinSpeedAngle, MaxSpeedAngle, speedShare);
    TurnNeedle(RPMArrow, MinRPMAngle, MaxRPMAngle, revShare);
}

}  // namespace Torvik
