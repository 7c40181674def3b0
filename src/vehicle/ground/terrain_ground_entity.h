#pragma once

#include <cstdint>

#include "vehicle/ground/ground_detection.h"

namespace Torvik {

/// A terrain whose surface at each point is that of its strongest painted layer.
class TerrainGroundEntity : public IGroundEntity {
public:
    struct TerrainGroundConfig {
        std::string Caption;
        std::uint8_t TextureIndex = 0;
        Torvik::GroundType GroundType = GroundType::Default;
    };

    GroundType DefaultType = GroundType::Asphalt;  ///< of the layers that are not listed
    std::vector<TerrainGroundConfig> GroundConfigs;

    GroundConfigPtr GetGroundConfig(Vec3 position) const override;
    /// Finds each cell's strongest layer, from the terrain on the same object. Creation does it, if nobody has.
    void CacheDominantTextures();

private:
    void Awake() override;

    std::vector<std::uint8_t> DominateTextures;  ///< at [x * cells.y + z]
    glm::ivec2 cells{};
    Vec2 step{};  ///< metres a cell
    std::map<std::uint8_t, GroundType> GroundConfigsDictionary;
    Vec3 TerrainPos{};
};

}  // namespace Torvik
