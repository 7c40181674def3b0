#pragma once

#include "control/ai/ai_config.h"

namespace Torvik {

/// A route for AI drivers: a smooth curve through waypoints, measured by distance. It is fixed at creation.
class AIPath : public Component {
public:
    struct WaypointData {
        Ref<Object> Point;
        float OvertakeZoneLeft = 0;  ///< metres that a driver may stray to overtake
        float OvertakeZoneRight = 0;
        float SpeedLimit = 0;  ///< m/s

        Vec3 position() const { return Point ? Point->Position() : Vec3{}; }
        Vec3 localPosition() const { return Point ? Point->LocalPosition() : Vec3{}; }
    };

    struct RoutePoint {
        Vec3 Position;
        Vec3 Direction;  ///< zero at the end of an open path
        float OvertakeZoneLeft = 0;
        float OvertakeZoneRight = 0;
        float SpeedLimit = 0;
    };

    static inline std::vector<Ref<AIPath>> AIPaths;
    static inline Ref<AIPath> FirstPath;  ///< for drivers that name none

    bool LoopedPath = true;
    float MaxSpeedLimit = 150;
    AIConfigAssetPtr AIConfigAsset;  ///< for drivers that have none
    std::vector<WaypointData> Waypoints;

    /// 0 with fewer than two waypoints.
    float Length() const { return Distances.empty() ? 0 : Distances.back(); }
    Ref<Object> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }
    RoutePoint GetRoutePoint(float dist) const;
    /// The same without the direction, at half the cost.
    RoutePoint GetRoutePosition(float dist) const;
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

private:
    void Awake() override;
    void CacheRoute();

    std::vector<Vec3> Points;      ///< a loop repeats its first at the end
    std::vector<float> Distances;  ///< along the straight segments, one per point
};

/// A trigger volume in which an AI driver may use its boost.
class AITrigger : public Component {
public:
    float BoostProbability = 0;

    bool Boost() const { return BoostProbability > 0; }
};

}  // namespace Torvik
