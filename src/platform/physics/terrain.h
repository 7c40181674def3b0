#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

/// A landscape: a square grid of heights, and the weights of the layers painted on it. It reaches from its corner
/// along +x and +z. Each cell is split from its (x + 1, z) corner to its (x, z + 1) corner.
struct TerrainData {
    Vec2 size;                   ///< metres along x and z
    int resolution = 0;          ///< heights along each side, at least 2
    std::vector<float> heights;  ///< metres, at [z * resolution + x]

    int alphamapWidth = 0;  ///< painted cells along x
    int alphamapHeight = 0;
    int layerCount = 0;
    std::vector<float> weights;  ///< at [(z * alphamapWidth + x) * layerCount + layer]

    float Weight(int x, int z, int layer) const { return weights[(z * alphamapWidth + x) * layerCount + layer]; }
    /// The height of the surface at that distance from the corner; beyond the edge, the edge's.
    float HeightAt(float x, float z) const;
};

/// Fixed ground, with its corner at the object's position. It ignores the object's scale.
class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> data = nullptr) : data(std::move(data)) {}

    std::shared_ptr<const TerrainData> data;

private:
    simulation::Shape MakeShape(Vec3 scale, bool fixed) const override;
};

}  // namespace platform
