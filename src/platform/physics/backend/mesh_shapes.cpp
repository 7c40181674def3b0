/*
 * Builds collision shapes from meshes: a convex hull from a limited choice of vertices, or the
 * full triangles with a search tree. PreparedMeshes keeps the unscaled results for each mesh, so
 * shapes of different scales share the costly work and apply their scale afterwards. Its entries
 * refer weakly to mesh and tree, so it keeps neither alive.
 */
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/backend/shape.h"
#include "platform/scene/engine.h"

namespace platform::simulation {
namespace {

constexpr float kHullMargin = 0.02f;

/// A copy of a mesh's triangles, with the tree that finds them.
struct TriangleTree {
    explicit TriangleTree(const Mesh& mesh) : vertices(mesh.vertices), indices(AllIndices(mesh)) {}

    static std::vector<int> AllIndices(const Mesh& mesh) {
        std::vector<int> all;
        for (const auto& submesh : mesh.submeshes) all.insert(all.end(), submesh.begin(), submesh.end());
        return all;
    }

    // The order of these four members matters: `triangles` points into both vectors and `shape`
    // points to `triangles`, and members are initialized in order of declaration. Bullet copies
    // neither array, so a tree must not be copied or moved, and the mesh needs at least one
    // vertex.
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles{static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                                         static_cast<int>(vertices.size()),    &vertices[0].x, sizeof(Vec3)};
    btBvhTriangleMeshShape shape{&triangles, true};
};

class ScaledTriangles : public btScaledBvhTriangleMeshShape {
public:
    ScaledTriangles(std::shared_ptr<TriangleTree> shared, Vec3 scale)
        : btScaledBvhTriangleMeshShape(&shared->shape, ToBullet(scale)), tree(std::move(shared)) {}

private:
    // The base class holds only a plain pointer to the shared shape, and this keeps its owner
    // alive.
    std::shared_ptr<TriangleTree> tree;
};

/// The outermost vertices in about a hundred directions: nearly the hull, and quick enough to redo for every dent.
std::vector<Vec3> OutermostVertices(const Mesh& mesh) {
    Bounds bounds;
    for (Vec3 vertex : mesh.vertices) bounds.Encapsulate(vertex);
    std::vector<Vec3> outermost;
    for (int cell = 0; cell < 125; ++cell) {
        const Vec3 grid = Vec3(cell % 5, cell / 5 % 5, cell / 25) - 2.f;
        // Only the outside of the 5 by 5 by 5 grid gives directions, 98 of 125. Cell 7 is (0, -1,
        // -2) and counts, as one coordinate reaches 2.
        if (glm::all(glm::lessThan(glm::abs(grid), Vec3{2}))) continue;
        // Dividing by the size spreads the directions evenly over a long or flat mesh, and the
        // floor of 0.001 avoids a division by zero.
        const Vec3 direction = grid / glm::max(bounds.Size(), 0.001f);
        const Vec3 vertex = std::ranges::max(mesh.vertices, {}, [&](Vec3 each) { return Dot(each, direction); });
        if (std::ranges::find(outermost, vertex) == outermost.end()) outermost.push_back(vertex);
    }
    return outermost;
}

/// What has been worked out from each mesh, for as long as the mesh lives and stays as it is.
class PreparedMeshes : public Service {
public:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint32_t revision = 0;
        std::weak_ptr<TriangleTree> tree;
        std::vector<Vec3> hull;
    };

    Entry& Of(const MeshPtr& mesh) {
        // Runs before the lookup, so it cannot erase the entry about to be returned. With 100
        // entries left, the next sweep waits until there are more than 264, which keeps its cost
        // small per call.
        if (entries.size() > sweepAt) {
            std::erase_if(entries, [](const auto& each) { return each.second.mesh.expired(); });
            sweepAt = 2 * entries.size() + 64;
        }
        Entry& entry = entries[mesh.get()];
        // An expired entry may belong to an earlier mesh at the same address. Replacing it, or one
        // of another revision, also drops its hull and tree.
        if (entry.mesh.expired() || entry.revision != mesh->revision) entry = {mesh, mesh->revision};
        return entry;
    }

private:
    std::unordered_map<const Mesh*, Entry> entries;
    std::size_t sweepAt = 0;
};

}  // namespace

Shape HullShape(const MeshPtr& mesh, Vec3 scale) {
    if (!mesh || mesh->vertices.empty()) return {};
    std::vector<Vec3>& points = The<PreparedMeshes>().Of(mesh).hull;
    if (points.empty()) points = OutermostVertices(*mesh);

    Bounds bounds;
    for (Vec3 point : points) bounds.Encapsulate(point * scale);
    // The margin is added all round, so the points are drawn in by as much.
    const Vec3 inset = 1.f - kHullMargin / glm::max(bounds.Extents(), 2 * kHullMargin);
    const auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // An extent of 0.5 gives an inset of 0.96, so points reach 0.48 and the margin makes up the
    // rest. The inset is at least 0.5, so thin meshes do not turn inside out. `false` puts off the
    // bounding box until all points are in.
    for (Vec3 point : points) hull->addPoint(ToBullet((point * scale - bounds.Center()) * inset), false);
    hull->recalcLocalAabb();
    // The points were centred, so the centre goes back as the offset that Fixture::Place adds.
    return {hull, bounds.Center()};
}

Shape TriangleShape(const MeshPtr& mesh, Vec3 scale) {
    if (!mesh || mesh->TriangleCount() == 0 || scale.x * scale.y * scale.z == 0) return {};
    std::weak_ptr<TriangleTree>& known = The<PreparedMeshes>().Of(mesh).tree;
    std::shared_ptr<TriangleTree> tree = known.lock();
    if (!tree) known = tree = std::make_shared<TriangleTree>(*mesh);
    // This pointer leads to the shape but shares ownership of the whole tree, so the vertices and
    // indices live as long as the shape is used.
    if (scale == Vec3{1}) return {{tree, &tree->shape}};
    return {std::make_shared<ScaledTriangles>(tree, scale)};
}

}  // namespace platform::simulation
