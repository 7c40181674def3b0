#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace platform {

/// A colour in a byte a channel, as the graphics device takes it.
struct VertexColor {
    VertexColor(Color color = kWhite)
        : bytes{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)} {}
    operator Color() const { return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f}; }

    std::uint8_t bytes[4];
};

/// The same in a mesh and in every copy of it; a mesh made anew starts one of its own.
class Lineage {
public:
    std::uint64_t Id() const { return id; }

private:
    inline static std::atomic<std::uint64_t> last{0};
    std::uint64_t id = last.fetch_add(1, std::memory_order_relaxed) + 1;
};

/// Triangles, for drawing and for collision. The front of triangle (a, b, c) faces along Cross(b - a, c - a).
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;        ///< one per vertex
    std::vector<Vec2> uvs;            ///< one per vertex, or none; (0, 0) is a picture's top left
    std::vector<VertexColor> colors;  ///< one per vertex, or none; they multiply the material's colour
    std::vector<std::vector<std::uint32_t>> submeshes;  ///< three indices a triangle; one list per material
    Bounds bounds;
    std::uint32_t revision = 0;  ///< tells whoever holds a copy that it is stale
    /// Copies that keep the triangles and move only the vertices, as a dent or a bent skin does, share the levels of
    /// detail worked out from the first of them.
    Lineage lineage;
    /// Nothing but the graphics device reads the lists: once it holds its copy, they are let go and `bounds` stays.
    bool drawnOnly = false;

    /// Call after filling or editing the lists: refits `bounds` and has the mesh uploaded again.
    void Commit();
    /// Smooths over the triangles that share a vertex.
    void RecalculateNormals();
    /// Gives back the room that the lists kept for growing.
    void ShrinkToFit();
    std::size_t TriangleCount() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
