#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/detail_ladder.h"
#include "platform/render/gl/names.h"

namespace platform {

class MeshRenderer;

/// The device's copy of a mesh.
struct DeviceMesh {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    DetailLadder ladder;
    std::size_t indexSize = sizeof(std::uint32_t);  ///< two bytes for a mesh of up to 65,536 vertices

    GLenum IndexType() const { return indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }

    std::weak_ptr<Mesh> source;
    std::optional<std::uint32_t> revision;  ///< that the vertices are of
    std::optional<std::size_t> topology;    ///< the hash of the triangles that the ladder was made from
    bool bent = false;                      ///< a skinned mesh is in this frame's pose
};

class MeshStore {
public:
    /// Frees the copies of meshes that are gone, and simplifies all new ones at once, across the cores, so that
    /// none holds up a later frame by coming into view. New meshes that only the device reads go to it at once.
    void BeginFrame(const std::vector<MeshRenderer*>& renderers);
    /// Up to date with the renderer's mesh.
    const DeviceMesh& CopyFor(MeshRenderer& renderer);

private:
    std::unordered_map<const Mesh*, DeviceMesh> copies;
};

}  // namespace platform
