#pragma once

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/finish.h"
#include "garage/parts/item_type.h"
#include "platform/core/data_file.h"

namespace content {

/// The submesh, after a body's own, of whatever shines in its own colour whichever the cabin's light has.
inline constexpr int kNeon = kFinishCount;

/// How a variant looks, from data/parts/. docs/parts.md describes the keys.
DataNode DesignOf(ItemType type, int variant);

/// Goes on in the coat of that name; in the same one as before when `name` does not exist.
MeshBuilder& Wear(MeshBuilder& m, const DataNode& name);
void DrawSolid(MeshBuilder& m, const DataNode& solid);
void DrawSolids(MeshBuilder& m, const DataNode& solids);

}  // namespace content
