#pragma once

#include "content/screens/panels.h"
#include "platform/render/material.h"

namespace platform {
class MeshRenderer;
}

namespace content {

/// A place that a job sends the player to.
struct JobMarker {
    Ref<Object> root;
    Ref<Collider> zone;       ///< a trigger on the root
    Ref<MeshRenderer> glow;   ///< a ring of light on the ground
    Ref<Object> decorations;  ///< a sign in the air, and a pin on the maps
};

/// A square picture that faces +z.
Ref<Object> AddBadge(Object& parent, Pose pose, float size, MaterialPtr material);

JobMarker AddJobMarker(std::string name, Vec3 place, float radius, Color color, std::string_view icon);

/// A hidden panel below the middle of the top edge, clear of the road ahead and of the controls.
View<> AddJobPanel(View<> hud, std::string_view name, std::string_view title);

}  // namespace content
