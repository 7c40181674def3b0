#pragma once

#include "content/shapes/outline.h"
#include "platform/core/data_file.h"
#include "platform/kits/road_graph.h"

namespace content {

inline constexpr float kLaneWidth = 3.7f, kPavementWidth = 4.6f, kKerbHeight = 0.11f;

/// One direction of a road, from a junction to the next. Traffic keeps to the right.
struct Way {
    int from = 0, to = 0;
    int lanes = 1;
    float speed = 0;           ///< of the traffic, m/s
    std::string trees;         ///< the prop that lines it, if any
    bool railed = false;       ///< with a guard rail along its kerb
    Track line;                ///< the road's centre
    float begin = 0, end = 0;  ///< the stretch that is clear of both junctions
    int rightTurn = 0;         ///< the way that takes over its kerb

    float HalfWidth() const { return lanes * kLaneWidth + 0.9f; }
    /// The middle of the kerbside lane, right of the centre.
    float OuterLane() const { return (lanes - 0.5f) * kLaneWidth; }
    Path Stretch(float aside) const { return line.Between(begin, end, aside); }
};

struct Junction {
    std::string name;
    Vec3 position;
    float ring = 0;          ///< a roundabout's outer radius; otherwise 0
    std::vector<int> exits;  ///< ways, clockwise

    float Island() const { return ring - 13; }
};

/// The ground that some roads enclose.
struct Block {
    std::vector<int> ways;  ///< each has the block on its right
    Path kerb;
    bool outside = false;  ///< the country round the network

    /// The kerb, moved that far into the block and raised.
    Path Inset(float distance, float lift = kKerbHeight) const;
    /// Whether a point lies within the kerb, seen from above.
    bool Encloses(Vec3 point) const;
    /// The height of the ground within, near a point, weighed from the kerb's corners.
    float HeightAt(Vec3 point) const;
};

/// A world's road network, worked out from the `points`, `roads` and `roundabouts` of its description.
struct Streets {
    /// Throws DataError for a road that dangles, names an unknown point, is too short or is cut off from the rest.
    explicit Streets(const DataNode& map);

    std::vector<Junction> junctions;
    std::vector<Way> ways;  ///< the two of a road are neighbours, and link `i` of the graph is way `2 * i`
    std::vector<Block> blocks;
    RoadGraph graph;

    /// The line through a junction from the end of one way to the beginning of the next, between those distances
    /// right of their centres. At a roundabout it circles `inside` metres within the outer kerb.
    Path Turn(const Way& in, float inAside, const Way& out, float outAside, float inside) const;
    Path Corner(const Way& in) const;
    /// The way between the two junctions that these entries name.
    const Way& WayBetween(const DataNode& from, const DataNode& to) const;
    const Block& Outside() const;
};

/// An [x, z] entry at that height.
Vec3 GroundPoint(const DataNode& entry, float height = 0);
float YawOf(Vec3 direction);

}  // namespace content
