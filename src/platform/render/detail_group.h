#pragma once

#include "platform/render/mesh_renderer.h"

namespace platform {

/// Swaps the renderers on and below its object for a stand-in when they are far away.
class DetailGroup : public Component {
public:
    bool standInShadows = true;  ///< the last stand-in casts the group's shadow at every distance

    /// Shows from `distance` metres (at the usual detail bias and a 60 degree view) in place of all the group's other
    /// renderers. Stand-ins come nearest first.
    void AddStandIn(float distance, Ref<MeshRenderer> renderer);
    /// Shows in place of `covered` alone, the rest of the group beside it, and only while each of them is shown and
    /// stays where it is in the group now: one hidden, opened or knocked loose brings them all back. The objects in
    /// `moving` may turn meanwhile: from so far, a needle or a steering wheel that stays put does not show. Their
    /// meshes may change, as a stand-in that is dented with them follows.
    void AddStandIn(float distance, Ref<MeshRenderer> renderer, const std::vector<Ref<MeshRenderer>>& covered,
                    const std::vector<Ref<Object>>& moving = {});
    /// Adds a stand-in made of all that is active below now, simplified until it is off by `error` metres. Plain
    /// materials become vertex colours of one submesh. Those in `kept`, and all that are textured or see-through,
    /// stay themselves, so that the stand-in follows when they are repainted.
    Ref<MeshRenderer> AddMergedStandIn(float distance, float error, const std::vector<MaterialPtr>& kept = {});

    int StandInCount() const { return int(standIns.size()); }
    /// Moves where the stand-in of that number, from the nearest, begins to show.
    void SetStandInDistance(int standIn, float distance) { standIns.at(standIn).distance = distance; }

    /// Whether one of the group's renderers is drawn at that distance.
    bool Shows(const MeshRenderer& renderer, float distance) const;
    bool CastsShadow(const MeshRenderer& renderer, float distance) const;

private:
    /// An object between a covered renderer and the group, where it was.
    struct Rest {
        Ref<Object> object;
        Object* parent = nullptr;
        Vec3 position, scale;
        Quat rotation;
        bool active = false;

        bool operator==(const Rest&) const = default;
    };
    struct StandIn {
        float distance = 0;
        Ref<MeshRenderer> renderer;
        std::vector<const MeshRenderer*> covered;  ///< sorted; all the group's when empty
        std::vector<Ref<MeshRenderer>> shown;
        std::vector<Rest> rests;
        mutable std::int64_t checked = -1;  ///< the frame in which `faithful` was last worked out
        mutable bool faithful = true;

        bool Covers(const MeshRenderer& other) const;
        bool Faithful() const;
    };

    void Awake() override;
    bool IsStandIn(const MeshRenderer& renderer) const;
    static Rest RestOf(Object& object);

    std::vector<StandIn> standIns;
};

}  // namespace platform
