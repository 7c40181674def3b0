#pragma once

#include "content/shapes/outline.h"
#include "platform/core/data_file.h"
#include "platform/core/mesh.h"
#include "platform/render/material.h"
#include "platform/scene/ref.h"

namespace platform {
class MeshRenderer;
class Object;
}  // namespace platform

namespace content {

/// The paint of the masts and lamp housings of the live sights.
inline constexpr Color kMastGrey = Color::Hex(0x3A4650), kLampHousing = Color::Hex(0x1E2226);

/// The shapes of an entry of data/maps/props.toml, as one mesh with vertex colours.
MeshPtr PropMesh(const DataNode& prop);
/// Some of a prop's shapes, as one mesh, that are seen as far away as each other.
struct PropLayer {
    MeshPtr mesh;
    float seenFrom = kInfinity;  ///< metres
    bool castsShadow = true;
};
/// The shapes of a prop split by distance: its body, seen from as far as the prop's `seen_from`, and then the small
/// details with a nearer `seen_from` of their own, which cast no shadow.
std::vector<PropLayer> PropLayers(const DataNode& prop);
/// The points of each shape that is marked as solid.
std::vector<Path> PropSolids(const DataNode& prop);
/// A prop of the catalogue as an object of its own, for one that moves, flashes or can be knocked over.
Ref<MeshRenderer> AddProp(Object& parent, const DataNode& catalogue, const std::string& name, Vec3 at, float yaw = 0);
/// A flat picture facing +z, `size` wide and high, with its middle at `center`.
MeshPtr Sheet(Vec3 center, Vec2 size);

}  // namespace content
