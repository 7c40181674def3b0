#pragma once

#include "platform/render/gl/view.h"

namespace platform {

/// The point and spot lights that reach into a view.
class Lamps {
public:
    static constexpr int kVectorsPerLamp = 3;

    void Gather(const View& view);
    /// The strongest on the box, as many as the settings allow, packed as lighting.glsl reads them.
    /// The result lasts until the next call.
    const std::vector<Vec4>& On(const Bounds& box);

private:
    struct Lamp {
        std::array<Vec4, kVectorsPerLamp> packed;
        Vec3 position;
        Bounds reach;
        float range;
        float intensity;
        float strength = 0;  ///< on the box last asked about
    };

    std::vector<Lamp> lamps;
    std::vector<Vec4> chosen;
    int limit = 0;
};

}  // namespace platform
