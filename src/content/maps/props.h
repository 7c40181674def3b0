#pragma once

#include "content/shapes/outline.h"
#include "platform/core/data_file.h"
#include "platform/core/mesh.h"

namespace content {

/// The shapes of an entry of data/maps/props.toml, as one mesh with vertex colours.
MeshPtr PropMesh(const DataNode& prop);
/// The points of each shape that is marked as solid.
std::vector<Path> PropSolids(const DataNode& prop);

}  // namespace content
