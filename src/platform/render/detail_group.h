#pragma once

#include "platform/render/mesh_renderer.h"

namespace platform {

/// Swaps all the renderers on and below its object for a single stand-in when they are far away.
class DetailGroup : public Component {
public:
    struct StandIn {
        float distance = 0;          ///< metres from which it shows, at the usual detail bias and a 60 degree view
        Ref<MeshRenderer> renderer;  ///< on or below the group's object
    };

    std::vector<StandIn> standIns;  ///< nearest first
    bool standInShadows = true;     ///< the last stand-in casts the group's shadow at every distance

    /// Adds a stand-in made of all that is active below now, simplified until it is off by `error` metres. Plain
    /// materials become vertex colours of one submesh. Those in `kept`, and all that are textured or see-through,
    /// stay themselves, so that the stand-in follows when they are repainted.
    Ref<MeshRenderer> AddMergedStandIn(float distance, float error, const std::vector<MaterialPtr>& kept = {});

    /// Whether one of the group's renderers is drawn at that distance.
    bool Shows(const MeshRenderer& renderer, float distance) const;
    bool CastsShadow(const MeshRenderer& renderer, float distance) const;

private:
    void Awake() override;
    bool IsStandIn(const MeshRenderer& renderer) const;
};

}  // namespace platform
