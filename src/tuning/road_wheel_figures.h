#pragma once

// The figures of a road wheel that are tuned, for the tables of both car kits.

#include "platform/kits/drive/drivetrain.h"
#include "tuning/tuner.h"

namespace road_wheel {

inline float& Travel(RoadWheel& wheel) { return wheel.WheelCollider->suspensionDistance; }
inline float& Camber(RoadWheel& wheel) { return wheel.camber; }
inline float& Offset(RoadWheel& wheel) { return wheel.Frontoffset; }
inline float& Mass(RoadWheel& wheel) { return wheel.WheelCollider->mass; }
inline float& LongStiffness(RoadWheel& wheel) { return wheel.longitudinal.stiffness; }
inline float& LongGrip(RoadWheel& wheel) { return wheel.longitudinal.grip; }
inline float& SideStiffness(RoadWheel& wheel) { return wheel.lateral.stiffness; }
inline float& SideGrip(RoadWheel& wheel) { return wheel.lateral.grip; }

template <int group, float& (*figure)(RoadWheel&)>
TuningRow::Places OnGroup(Object& car) {
    TuningRow::Places places;
    for (const Ref<RoadWheel>& wheel : car.Get<Drivetrain>()->wheelGroups[group].wheels)
        places.push_back(&figure(*wheel));
    return places;
}

template <auto figure>
constexpr auto Front = OnGroup<Drivetrain::kFront, figure>;
/// Both rear axles, where there are two.
template <auto figure>
constexpr auto Rear = OnGroup<Drivetrain::kRear, figure>;

}  // namespace road_wheel
