#pragma once

#include "platform/core/mesh.h"

namespace platform {

using Indices = std::vector<std::uint32_t>;

/// The mesh with as few triangles as keep it within `error` metres of its shape. Seams of colour and texture are kept;
/// loose bits no larger than the error go, and so do strips no wider than it.
Mesh Simplified(const Mesh& mesh, float error);

/// The same for some of the triangles of a surface without a texture, over the same vertices: seams of texture
/// coordinates, which do not show there, may go.
Indices SimplifiedPlainTriangles(const Mesh& mesh, const Indices& triangles, float error);

/// Keeps only the vertices that a triangle uses, in the order of first use, and gives each old vertex's new index, or
/// ~0u for one that went.
Indices DropUnusedVertices(Mesh& mesh);

}  // namespace platform
