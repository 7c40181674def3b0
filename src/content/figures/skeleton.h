#pragma once

#include "platform/prelude.h"

namespace content {

/// A joint of the person. At rest none is turned.
struct FigureJoint {
    std::string name;
    int parent = -1;
    Vec3 position;    ///< in the figure's space
    float blend = 0;  ///< metres to either side over which the skin shares the bending
};

/// The joints of data/figures/skeleton.toml, parents first. A paired one is there as "Left…" and "Right…".
class Skeleton : public Service {
public:
    Skeleton();

    /// `side` is "Left" or "Right", and counts for paired joints only. Throws when there is no such joint.
    int IndexOf(const std::string& name, const std::string& side = "") const;
    Vec3 PositionOf(const std::string& name) const { return joints[IndexOf(name)].position; }
    /// Adds an object for each joint.
    std::vector<Ref<Object>> Grow(Object& root) const;

    std::vector<FigureJoint> joints;
};

inline constexpr Vec3 kOtherSide{-1, 1, 1};

}  // namespace content
