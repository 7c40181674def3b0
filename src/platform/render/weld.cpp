/*
 * Joins vertices that lie close together so that neighbouring triangles share corners, and later
 * translates the result back into indices of the mesh. Join renumbers `triangles` from mesh
 * vertices to `points`, and Mend splits open edges where a neighbour's corner lies along them. The
 * chains in `firstOriginal` and `nextOriginal` lead from a point back to its mesh vertices, and
 * Triangles follows them. The seams setting decides what else must match: Kept compares texture
 * coordinates and colours, None neither, and anything else colours alone.
 */
#include "platform/render/weld.h"

#include <array>
#include <unordered_map>
#include <utility>

#include <meshoptimizer.h>

#include "platform/render/borders.h"

namespace platform {
namespace {

// Stands for "no vertex" in these lists and ends the chains; meshoptimizer's remap tables use the
// same value for vertices that no triangle uses.
constexpr std::uint32_t kNone = ~0u;
/// Points this much nearer than the finest error are taken for one.
constexpr float kJoinedWithin = 1.f / 32;
constexpr int kColourSlack = 2;          ///< of 255
constexpr float kTextureSlack = 0.001f;  ///< a texel of a picture 1024 wide

/// Points filed by the cube of a grid that they lie in.
class PointGrid {
public:
    explicit PointGrid(float size) : size(size) {}

    void Add(Vec3 position, std::uint32_t id) { cells[Key(CellOf(position))].push_back(id); }
    /// Calls `visit` with every id filed in a cube that the box touches.
    template <class Visit>
    void Within(Vec3 min, Vec3 max, Visit visit) const {
        const glm::ivec3 from = CellOf(min), to = CellOf(max);
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z)
                    if (const auto found = cells.find(Key({x, y, z})); found != cells.end())
                        for (std::uint32_t id : found->second) visit(id);
    }

private:
    // Rounds down rather than towards zero, so -0.5 falls in cube -1 and the cubes around zero are
    // no larger than the rest.
    glm::ivec3 CellOf(Vec3 position) const { return glm::ivec3{glm::floor(position / size)}; }
    static std::uint64_t Key(glm::ivec3 cell) {
        // Each axis keeps 21 bits, so negative cells work, but cubes 2097152 apart share a key.
        // Within may therefore report far points, and its callers must measure for themselves.
        const auto bits = [](int value) { return std::uint64_t(std::uint32_t(value) & 0x1FFFFF); };
        return bits(cell.x) << 42 | bits(cell.y) << 21 | bits(cell.z);
    }

    const float size;
    std::unordered_map<std::uint64_t, Indices> cells;
};

/// For each vertex that the triangles use, the first of them within `tolerance` of it.
Indices FirstNear(const std::vector<Vec3>& positions, const Indices& triangles, float tolerance) {
    Indices first(positions.size(), kNone);
    // Without a tolerance each vertex stands for itself, and Join then merges exact duplicates
    // alone.
    if (tolerance <= 0) {
        for (std::uint32_t vertex : triangles) first[vertex] = vertex;
        return first;
    }
    // A cube as wide as the search box means that a search looks into about two cubes per axis.
    PointGrid grid(2 * tolerance);
    for (std::uint32_t vertex : triangles) {
        if (first[vertex] != kNone) continue;
        const Vec3 position = positions[vertex];
        grid.Within(position - tolerance, position + tolerance, [&](std::uint32_t other) {
            // Vertices join a filed one, not each other, so they cannot chain: with a tolerance of
            // 1, points at 0, 0.8 and 1.6 give 0.8 joined to 0, while 1.6 starts anew.
            if (first[vertex] == kNone && Distance(positions[other], position) <= tolerance) first[vertex] = other;
        });
        if (first[vertex] == kNone) grid.Add(position, first[vertex] = vertex);
    }
    return first;
}

bool Alike(Vec2 a, Vec2 b) { return glm::distance(a, b) <= kTextureSlack; }
bool Alike(Color a, Color b) {
    return glm::all(
        glm::lessThanEqual(glm::abs(Vec4{a.r, a.g, a.b, a.a} - Vec4{b.r, b.g, b.b, b.a}), Vec4{kColourSlack / 255.f}));
}

/// Each value, or that of the vertex that it joins where the two hardly differ.
template <class T>
std::vector<T> Joined(const std::vector<T>& values, const Indices& first) {
    std::vector<T> joined = values;
    // A list without one value per vertex is passed on as it is, and AddStream then leaves it out.
    if (values.size() != first.size()) return joined;
    for (std::size_t vertex = 0; vertex < first.size(); ++vertex)
        if (first[vertex] != kNone && Alike(values[first[vertex]], values[vertex]))
            joined[vertex] = values[first[vertex]];
    return joined;
}

template <class T>
void AddStream(std::vector<meshopt_Stream>& streams, const std::vector<T>& values, std::size_t vertexCount) {
    // The remapping reads `vertexCount` values from each stream, so a shorter list, such as that
    // of a mesh without colours, must not get in.
    if (values.size() == vertexCount) streams.push_back({values.data(), sizeof(T), sizeof(T)});
}

}  // namespace

Welded::Welded(const Mesh& mesh, const Indices& source, Seams seams, float finestError)
    : mesh(mesh), seams(seams), triangles(source) {
    // Join comes first, as Mend works on the points and chains that it fills. A finest error of
    // 0.064 gives both a tolerance of 0.002.
    Join(finestError * kJoinedWithin);
    Mend(finestError * kJoinedWithin);
    Remember();
}

void Welded::Join(float tolerance) {
    const std::size_t count = mesh.vertices.size();
    const Indices first = FirstNear(mesh.vertices, triangles, tolerance);
    std::vector<Vec3> positions(count);
    // Vertices are merged below if their bytes are equal in every stream, so near ones must first
    // take on exactly the same position.
    for (std::size_t vertex = 0; vertex < count; ++vertex)
        positions[vertex] = mesh.vertices[first[vertex] == kNone ? vertex : first[vertex]];
    const std::vector<Vec2> uvs = seams == Seams::Kept ? Joined(mesh.uvs, first) : std::vector<Vec2>{};
    const std::vector<VertexColor> colors =
        seams != Seams::None ? Joined(mesh.colors, first) : std::vector<VertexColor>{};
    std::vector<meshopt_Stream> streams;
    AddStream(streams, positions, count);
    AddStream(streams, uvs, count);
    AddStream(streams, colors, count);
    Indices remap(count);
    const std::size_t unique = meshopt_generateVertexRemapMulti(remap.data(), triangles.data(), triangles.size(), count,
                                                                streams.data(), streams.size());
    meshopt_remapIndexBuffer(triangles.data(), triangles.data(), triangles.size(), remap.data());
    points.resize(unique);
    firstOriginal.assign(unique, kNone);
    nextOriginal.resize(count);
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
        if (remap[vertex] == kNone) continue;
        points[remap[vertex]] = positions[vertex];
        // Puts the vertex at the head of its point's chain. If 3 and 7 become one point,
        // `firstOriginal` holds 7, which leads to 3, which leads to `kNone`.
        nextOriginal[vertex] = std::exchange(firstOriginal[remap[vertex]], vertex);
    }
    // Corners that became one leave a triangle without area, which the simplifier would take for a tangle.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a == b || b == c || c == a) continue;
        // Writing in place is fine, as `kept` does not get ahead of `i`.
        triangles[kept++] = a, triangles[kept++] = b, triangles[kept++] = c;
    }
    triangles.resize(kept);
}

void Welded::Mend(float tolerance) {
    if (tolerance <= 0) return;
    // A corner stands for the edge from it to the next corner of its triangle, here and in
    // `splits`.
    const Indices open = OpenCorners(triangles);
    if (open.empty()) return;
    const CornersAt openAt(triangles, open, points.size());
    float length = 0;
    for (std::uint32_t corner : open)
        length += Distance(points[triangles[corner]], points[triangles[NextCorner(corner)]]);
    // Cubes about as large as the average open edge keep the number visited per edge small; the
    // tolerance is the floor in case the edges are tiny.
    PointGrid ends(std::max(tolerance, length / open.size()));
    for (std::uint32_t point = 0; point < points.size(); ++point)
        if (!openAt[point].empty()) ends.Add(points[point], point);

    // The neighbour's edges along this one run the other way.
    const auto runsBack = [&](std::uint32_t point, Vec3 a, Vec3 edge) {
        // The tolerance as a fraction of the edge. The span cannot be zero here, as edges of up to
        // twice the tolerance are skipped before this is called.
        const float span = Length(edge), slack = tolerance / span;
        const auto onEdge = [&](Vec3 p) {
            const float along = Dot(p - a, edge) / (span * span);
            return along >= -slack && along <= 1 + slack && Distance(p, a + edge * along) <= tolerance;
        };
        return std::ranges::any_of(openAt[point], [&](std::uint32_t corner) {
            const Vec3 from = points[triangles[corner]], to = points[triangles[NextCorner(corner)]];
            return Dot(to - from, edge) < 0 && onEdge(from) && onEdge(to);
        });
    };
    // Splits are gathered for all edges before any is made, because cutting a triangle would
    // renumber the corners that `open` and `openAt` refer to.
    std::vector<std::vector<Split>> splits(triangles.size());
    bool any = false;
    for (std::uint32_t corner : open) {
        const std::uint32_t a = triangles[corner], b = triangles[NextCorner(corner)];
        const std::uint32_t across = triangles[NextCorner(NextCorner(corner))];
        const Vec3 from = points[a], edge = points[b] - from;
        const float span = Length(edge);
        // On so short an edge each place is within the tolerance of one end, so no split could
        // pass the test below.
        if (span <= 2 * tolerance) continue;
        ends.Within(glm::min(from, points[b]) - tolerance, glm::max(from, points[b]) + tolerance,
                    [&](std::uint32_t point) {
                        const float along = Dot(points[point] - from, edge) / (span * span);
                        // Splitting at the corner across would leave a triangle without area.
                        if (point == a || point == b || point == across) return;
                        if (along * span <= tolerance || (1 - along) * span <= tolerance) return;
                        if (Distance(points[point], from + edge * along) > tolerance) return;
                        if (runsBack(point, from, edge) && Fits(point, a, b, along))
                            splits[corner].push_back({along, point});
                    });
        // SplitEdges fans the pieces in list order, so the points must run from the start of the
        // edge to its end.
        std::ranges::sort(splits[corner], {}, &Split::along);
        any = any || !splits[corner].empty();
    }
    if (any) SplitEdges(splits);
}

// Tells whether the point looks as the edge does at that place, so that a split does not shift the
// picture. With u going from 0 to 1 and `along` at 0.25, the point's own u must be within 0.001 of
// 0.25.
bool Welded::Fits(std::uint32_t point, std::uint32_t a, std::uint32_t b, float along) const {
    const std::uint32_t p = firstOriginal[point], from = firstOriginal[a], to = firstOriginal[b];
    if (seams != Seams::None && !mesh.colors.empty() &&
        !Alike(mesh.colors[p], Lerp(Color(mesh.colors[from]), Color(mesh.colors[to]), along)))
        return false;
    return seams != Seams::Kept || mesh.uvs.empty() || Alike(mesh.uvs[p], Lerp(mesh.uvs[from], mesh.uvs[to], along));
}

// Cuts each triangle at the points listed for its three edges, keeping its winding. Splitting edge
// 0-1 at 5 and then 6, with 2 across, gives {0, 5, 2}, {5, 6, 2} and {6, 1, 2}.
void Welded::SplitEdges(const std::vector<std::vector<Split>>& splits) {
    using Triangle = std::array<std::uint32_t, 3>;
    Indices mended;
    std::vector<Triangle> pieces;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        pieces.assign(1, {triangles[first], triangles[first + 1], triangles[first + 2]});
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            if (splits[corner].empty()) continue;
            // The edge is whole in one of the pieces, and is fanned from the corner across from it.
            const std::uint32_t from = triangles[corner], to = triangles[NextCorner(corner)];
            // An earlier edge may already have cut the triangle, so the piece that still has this
            // edge is looked up by its two ends.
            std::size_t piece = 0, start = 0;
            for (; piece < pieces.size(); ++piece) {
                for (start = 0; start < 3; ++start)
                    if (pieces[piece][start] == from && pieces[piece][(start + 1) % 3] == to) break;
                if (start < 3) break;
            }
            const std::uint32_t across = pieces[piece][(start + 2) % 3];
            std::uint32_t last = from;
            pieces[piece] = {from, splits[corner][0].point, across};
            for (const Split& split : splits[corner]) {
                // The first piece has already replaced the old one. Mend does not list an edge's
                // own ends, so `last` equals `from` for the first split alone.
                if (last != from) pieces.push_back({last, split.point, across});
                last = split.point;
            }
            pieces.push_back({last, to, across});
        }
        for (const Triangle& piece : pieces) mended.insert(mended.end(), piece.begin(), piece.end());
    }
    triangles = std::move(mended);
}

Indices Welded::Triangles() const { return seams == Seams::None ? Shared() : Unwelded(); }

// Gives each corner the mesh vertex whose normal best suits its triangle, so that hard edges stay
// hard although their corners were welded.
Indices Welded::Unwelded() const {
    Indices result;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
        for (std::size_t corner = i; corner < i + 3; ++corner)
            result.push_back(OriginalFacing(triangles[corner], Cross(b - a, c - a)));
    }
    meshopt_optimizeVertexCache(result.data(), result.data(), result.size(), mesh.vertices.size());
    return result;
}

Indices Welded::Shared() const {
    Indices result(triangles.size());
    // Ordered while the indices are still point numbers; each point then maps to one vertex, so
    // the sharing that the order relies on is kept.
    meshopt_optimizeVertexCache(result.data(), triangles.data(), triangles.size(), points.size());
    for (std::uint32_t& index : result) index = firstOriginal[index];
    return result;
}

// Walks the point's chain for the normal that turns most towards `facing`, which need not have
// unit length, as the products are merely compared. At a box's corner, a triangle on top gets the
// vertex whose normal points up. On a tie the one met first stays.
std::uint32_t Welded::OriginalFacing(std::uint32_t point, Vec3 facing) const {
    std::uint32_t best = firstOriginal[point];
    if (mesh.normals.size() != mesh.vertices.size()) return best;
    for (std::uint32_t other = nextOriginal[best]; other != kNone; other = nextOriginal[other])
        if (Dot(mesh.normals[other], facing) > Dot(mesh.normals[best], facing)) best = other;
    return best;
}

}  // namespace platform
