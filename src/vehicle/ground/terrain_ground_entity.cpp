/*
 * Turns a position on a terrain into a ground config. Awake indexes the listed layers and, if need
 * be, fills a grid with the strongest layer of each cell. A query then only finds the cell and its
 * layer's type, and GroundDetection supplies the config.
 */
#include "vehicle/ground/terrain_ground_entity.h"

#include "platform/physics/terrain.h"

namespace Torvik {
namespace {

std::uint8_t StrongestLayer(const TerrainData& terrain, int x, int z) {
    std::uint8_t strongest = 0;
    // The strict comparison gives a tie to the lower layer: weights of 0.5 and 0.5 yield layer 0.
    for (int layer = 1; layer < terrain.layerCount; ++layer)
        if (terrain.Weight(x, z, layer) > terrain.Weight(x, z, strongest)) strongest = layer;
    return strongest;
}

}  // namespace

void TerrainGroundEntity::Awake() {
    for (const TerrainGroundConfig& config : GroundConfigs)
        if (!GroundConfigsDictionary.emplace(config.TextureIndex, config.GroundType).second)
            LogError("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                     config.TextureIndex);
    TerrainPos = Owner().Position();
    if (DominateTextures.empty()) CacheDominantTextures();
}

void TerrainGroundEntity::CacheDominantTextures() {
    const TerrainData& terrain = *Owner().Get<TerrainCollider>()->data;
    cells = {terrain.alphamapWidth, terrain.alphamapHeight};
    step = terrain.size / Vec2{cells};
    DominateTextures.clear();
    // With x in the outer loop, cell (x, z) lands at x * cells.y + z, the index that
    // GetGroundConfig reads.
    for (int x = 0; x < cells.x; ++x)
        for (int z = 0; z < cells.y; ++z) DominateTextures.push_back(StrongestLayer(terrain, x, z));
    LogInfo("Dominant textures cached");
}

GroundConfigPtr TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    if (DominateTextures.empty()) return GroundDetection::GetGroundConfig(DefaultType);
    const Vec2 offset{position.x - TerrainPos.x, position.z - TerrainPos.z};
    // Positions beyond the terrain take its border cells. With cells of 2 metres, an offset of 5
    // falls in cell 2 and one of -3 in cell 0.
    const glm::ivec2 cell = glm::clamp(glm::ivec2{offset / step}, glm::ivec2{0}, cells - 1);
    const auto listed = GroundConfigsDictionary.find(DominateTextures[cell.x * cells.y + cell.y]);
    return GroundDetection::GetGroundConfig(listed != GroundConfigsDictionary.end() ? listed->second : DefaultType);
}

}  // namespace Torvik
