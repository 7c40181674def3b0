#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

/// A line through space, measured by distance from its start.
class Track {
public:
    Track() = default;
    /// Needs two points or more.
    explicit Track(std::vector<Vec3> points);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return distances.back(); }
    /// Distances beyond the ends are held to them. `aside` is metres to the right, on the level.
    Vec3 At(float distance, float aside = 0) const;
    Vec3 Heading(float distance) const;
    Pose PoseAt(float distance, float aside = 0) const {
        return {At(distance, aside), LookRotation(Heading(distance))};
    }
    /// The distance along it at which it comes nearest to a point.
    float Nearest(Vec3 point) const;
    /// The stretch between two distances, which runs backwards when `to` is the smaller.
    std::vector<Vec3> Between(float from, float to, float aside = 0) const;
    Track Reversed() const { return Track({points.rbegin(), points.rend()}); }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

/// The roads of a world as centre lines between numbered junctions. All are open both ways.
struct RoadGraph {
    struct Link {
        int from = 0, to = 0;
        Track line;
    };
    /// A point of a link's centre line.
    struct Place {
        int link = -1;
        float along = 0;
        float gap = kInfinity;  ///< from the point that was asked about
    };

    int junctionCount = 0;
    std::vector<Link> links;

    Place Nearest(Vec3 point) const;
    /// The shortest way along the roads from beside `start` to `goal` itself; empty when there is none.
    std::vector<Vec3> Route(Vec3 start, Vec3 goal) const;
};

}  // namespace platform
