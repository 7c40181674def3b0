#pragma once

#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
class RoadWheel;
}  // namespace platform

/// Cakes a wheel of the vehicle-physics kit with mud while it is on the terrain, and cleans it elsewhere.
class MudEffect : public Component {
public:
    Ref<RoadWheel> wheelController;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<int> meshId;  ///< the material of each renderer
    std::string terrainTag = "Terrain";
    float mudIncreaseRate = 0.1f;  ///< once a second, the mud changes by a rate times that frame's length
    float mudDecreaseRate = 0.05f;
    float currentMudValue = 0;
    float maxMudValue = 0.8f;  ///< at which the wheel is covered

private:
    void Start() override;
    void UpdateMud();
};
