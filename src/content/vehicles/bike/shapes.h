#pragma once

#include "content/shapes/mesh_builder.h"
#include "platform/core/data_file.h"

namespace content {

/// Draws one shape of data/vehicles/motorbike.toml, into the submesh of its coat's `Finish`.
void DrawBikeShape(MeshBuilder& m, const DataNode& shape, const DataNode& coats);

}  // namespace content
