#pragma once

// How the simplifier sees a mesh: as one surface wherever its pieces touch.

#include <memory>

#include "platform/core/mesh.h"
#include "platform/render/surface_distance.h"

namespace platform {

using Indices = std::vector<std::uint32_t>;

/// Some of a mesh's triangles over points of their own. Vertices that differ only in their normal are one point, and
/// so are those much nearer to one another than the finest error that the triangles are to be simplified to. Where the
/// edge of one piece runs along several edges of its neighbour, as where a cut panel meets a whole one, it is split at
/// their ends, so that the two are joined; without that, every such crack would be a border that holds the simplifier
/// back.
class Welded {
public:
    enum class Seams { Kept, OfColour, None };

    Welded(const Mesh& mesh, const Indices& source, Seams seams, float finestError);

    /// Leaves as few triangles as keep within `error` of their shape by the simplifier's measure. A piece that then
    /// strays farther than three times the error from the shape that the triangles started as is left as it was, and
    /// strips no wider than the error go.
    void Simplify(float error);
    std::size_t IndexCount() const { return triangles.size(); }
    /// Whether the two have the same points and triangles, as where all seams of texture coordinates are seams of
    /// colour too.
    bool SameAs(const Welded& other) const {
        return points.size() == other.points.size() && triangles == other.triangles;
    }
    /// The triangles over the mesh's own vertices. Where seams count, each corner takes the vertex whose normal suits
    /// its face best; an outline takes one vertex for each point.
    Indices Triangles() const;

private:
    struct Split {
        float along;
        std::uint32_t point;
    };

    void Join(float tolerance);
    void Mend(float tolerance);
    /// Whether a point's colour and texture coordinates are those of the edge from `a` to `b` where it lies.
    bool Fits(std::uint32_t point, std::uint32_t a, std::uint32_t b, float along) const;
    void SplitEdges(const std::vector<std::vector<Split>>& splits);
    void Remember();
    /// Keeps in `after`, the simplifier's result for `before`, only the pieces that lie within `reach` of the shape
    /// that the triangles started as, and gives back what the others were before.
    Indices Stray(const Indices& before, Indices& after, float reach) const;
    Indices Unwelded() const;
    Indices Shared() const;
    std::uint32_t OriginalFacing(std::uint32_t point, Vec3 facing) const;

    const Mesh& mesh;
    Seams seams;
    Indices triangles;
    std::vector<Vec3> points;
    Indices firstOriginal;  ///< with `nextOriginal`, a chain of the mesh's vertices for each point
    Indices nextOriginal;
    Indices original;                    ///< the triangles before any simplification
    std::unique_ptr<NearSurface> shape;  ///< of the original triangles
    Indices spots;                       ///< for each point, the first point at its position
};

}  // namespace platform
