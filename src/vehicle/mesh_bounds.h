#pragma once

#include <glm/matrix.hpp>

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace Torvik {

/// The box around a renderer's mesh, in the space of `frame`; empty without a mesh.
inline Bounds BoundsWithin(const Object& frame, const MeshRenderer& renderer) {
    if (!renderer.mesh) return {};
    return renderer.mesh->bounds.Transformed(glm::inverse(frame.Matrix()) * renderer.Owner().Matrix());
}

}  // namespace Torvik
