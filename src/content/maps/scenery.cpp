/*
 * Collects a world's shapes and turns them into scene objects in three steps. `Mesh`, `Floor`,
 * `AddHull`, `AddTerrain` and `Place` gather; `Finish` closes the meshes and resolves the props;
 * `Build` only reads the results, so it can run again for another scene. What is seen and what is
 * collided with stay apart throughout: pieces are drawn, while floors, terrains, hulls and posts
 * carry the colliders.
 */
#include "content/maps/scenery.h"

#include "content/maps/props.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/ground/terrain_ground_entity.h"

namespace content {
namespace {

constexpr float kChunkSize = 150, kTrimChunkSize = 50, kTrimDistance = 110;  // metres
constexpr float kGroundTile = 4, kPostHeight = 5;

Torvik::GroundType GroundTypeOf(Footing footing) {
    switch (footing) {
        case Footing::Grass:
            return Torvik::GroundType::Ground;
        case Footing::Sand:
            return Torvik::GroundType::Sand;
        case Footing::Gravel:
            return Torvik::GroundType::Gravel;
        case Footing::Dirt:
            return Torvik::GroundType::Dirt;
        default:
            return Torvik::GroundType::Asphalt;
    }
}

}  // namespace

Footing FootingOf(std::string_view surface) {
    constexpr std::pair<std::string_view, Footing> kFootings[] = {
        {"grass", Footing::Grass}, {"meadow", Footing::Grass},  {"crop", Footing::Grass},
        {"sand", Footing::Sand},   {"gravel", Footing::Gravel}, {"mud", Footing::Dirt}};
    // Names that are not in the table, such as "paving" or "setts", end up as asphalt.
    const auto found = std::ranges::find(kFootings, surface, &std::pair<std::string_view, Footing>::first);
    return found == std::end(kFootings) ? Footing::Asphalt : found->second;
}

// The chunk is chosen by `near` alone, so a long shape stays whole in one chunk even where it
// reaches past the border. The reference holds while other chunks are added, because a map does
// not move its entries, but not beyond `Finish`.
MeshBuilder& Scenery::Mesh(Vec3 near, Role role, const MaterialPtr& material) {
    const MaterialPtr& look = material ? material : plain;
    const int index = int(std::ranges::find(materials, look) - materials.begin());
    // A new material goes to the end, which is just the index found above.
    if (index == std::ssize(materials)) materials.push_back(look);
    // Rounding down keeps the cells even across zero: at 150 m, x = -10 falls in cell -1 and x =
    // 160 in cell 1. Height plays no part in the key.
    const glm::ivec3 cell = glm::floor(near / (role == Role::Trim ? kTrimChunkSize : kChunkSize));
    return chunks.try_emplace({index, role, cell.x, cell.z}, Chunk{look, role}).first->second.mesh;
}

void Scenery::AddHull(Path points) {
    hulls.push_back(std::make_shared<platform::Mesh>(platform::Mesh{.vertices = std::move(points)}));
    hulls.back()->Commit();
}

void Scenery::AddTerrain(std::shared_ptr<const platform::TerrainData> data, Vec3 corner, std::vector<Footing> layers) {
    terrains.push_back({std::move(data), corner, std::move(layers)});
}

// Only notes the place; the name is not looked up until `Finish`. The scale is the same along all
// axes, which `FinishProp` relies on.
void Scenery::Place(const std::string& prop, Vec3 position, float yaw, float scale) {
    props[prop].push_back(Compose(position, Euler(0, yaw, 0), Vec3{scale}));
}

void Scenery::Finish() {
    // Taking the map out leaves it empty, so a second call would not add the same pieces again.
    for (auto& [key, chunk] : std::exchange(chunks, {})) {
        // Asking for a mesh already creates its chunk, even if nothing is then added.
        if (chunk.mesh.Empty()) continue;
        const MeshPtr mesh = chunk.mesh.Finish();
        // Without a texture the coordinates are dead weight. Ground takes them from its place in
        // the world, (6, 10) giving (1.5, 2.5), so the pattern runs on unbroken from chunk to
        // chunk.
        if (!chunk.material->texture)
            mesh->uvs = std::vector<Vec2>();
        else if (chunk.role == Role::Ground)
            for (std::size_t i = 0; Vec3 vertex : mesh->vertices)
                mesh->uvs[i++] = Vec2{vertex.x, vertex.z} / kGroundTile;
        pieces.push_back({mesh, chunk.material, chunk.role, chunk.role == Role::Trim ? kTrimDistance : kInfinity});
    }
    for (auto& [footing, floor] : std::exchange(floors, {})) floorMeshes[footing] = floor.Finish();
    const DataNode catalogue = DataNode::Load("maps/props.toml");
    for (auto& [name, places] : std::exchange(props, {})) FinishProp(catalogue[name], std::move(places));
}

void Scenery::FinishProp(const DataNode& prop, std::vector<Mat4> places) {
    const float post = prop["post"].FloatOr(0);
    const std::vector<Path> solids = PropSolids(prop);
    for (const Mat4& place : places) {
        // Column 3 of the matrix is the position, and the length of column 0 is the scale: a post
        // of 0.1 at scale 1.5 gets a radius of 0.15.
        if (post > 0) posts.push_back({place[3], post * Length(Vec3{place[0]})});
        // Each solid is copied for each place, as its points are moved into the world and then
        // given away.
        for (Path solid : solids) {
            for (Vec3& point : solid) point = place * Vec4{point, 1};
            AddHull(std::move(solid));
        }
    }
    // One piece for each layer, drawn at all the places as instances, however many there are.
    for (PropLayer& layer : PropLayers(prop))
        pieces.push_back({std::move(layer.mesh), plain, Role::Solid, layer.seenFrom, places, layer.castsShadow});
}

void Scenery::Build(Object& root) const {
    for (const Piece& piece : pieces) {
        piece.mesh->drawnOnly = true;
        const Ref<MeshRenderer> renderer = AddMesh(*root.AddChild("Scenery"), piece.mesh, piece.material);
        renderer->castShadows = piece.castsShadow && piece.role != Role::Ground;
        // Small props would lose their thin poles, and are dropped early instead.
        renderer->simplify = !piece.instances.empty() && piece.drawDistance == kInfinity;
        renderer->drawDistance = piece.drawDistance;
        renderer->instances = piece.instances;
    }
    for (const auto& [footing, mesh] : floorMeshes) {
        const Ref<Object> floor = root.AddChild("Floor");
        floor->Add<MeshCollider>(mesh);
        floor->Add<Torvik::ObjectGroundEntity>()->GroundType = GroundTypeOf(footing);
        if (footing != Footing::Asphalt) floor->tag = "Terrain";
    }
    for (const Terrain& terrain : terrains) {
        const Ref<Object> land = root.AddChild("Terrain", terrain.corner);
        land->tag = "Terrain";
        land->Add<TerrainCollider>(terrain.data);
        // Entry n of `layers` describes texture n of the terrain, so the order must match the
        // painted data. The counter is a single byte, so the list may hold 255 layers at most.
        const auto ground = land->Add<Torvik::TerrainGroundEntity>();
        for (std::uint8_t layer = 0; layer < terrain.layers.size(); ++layer)
            ground->GroundConfigs.push_back({.TextureIndex = layer, .GroundType = GroundTypeOf(terrain.layers[layer])});
    }
    // Low friction lets a car slide along a wall rather than catch on it.
    for (const MeshPtr& hull : hulls) root.AddChild("Obstacle")->Add<MeshCollider>(hull, true)->friction = 0.15f;
    for (const Post& post : posts) root.AddChild("Post", post.foot)->Add<CapsuleCollider>(post.radius, 2 * kPostHeight);
}

void AddBand(MeshBuilder& mesh, const Path& left, const Path& right, bool closed) {
    // An open band of 40 points has 39 quads, a closed one 40. Adding to `i` rather than
    // subtracting from the size keeps an empty path from wrapping round.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < left.size(); ++i) {
        const std::size_t next = (i + 1) % left.size();
        mesh.Quad(left[next], right[next], right[i], left[i]);
    }
}

void AddPatch(MeshBuilder& mesh, const Path& outline) {
    Outline plan;
    std::vector<std::uint32_t> vertices;
    for (Vec3 point : outline) {
        plan.push_back({point.x, point.z});
        vertices.push_back(mesh.Vertex(point, kUp));
    }
    // Triangles are found in plan, by x and z only. Their second and third corners are swapped
    // below, which turns them over to face up.
    const std::vector<std::uint32_t> corners = Triangulate(plan);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        mesh.Face(vertices[corners[i]], vertices[corners[i + 2]], vertices[corners[i + 1]]);
}

Path Ring(Vec3 center, float radius, int sides) {
    Path ring;
    // Swapping the two axes mirrors the circle and so reverses its direction: (3, 0) becomes an
    // offset of 3 along z.
    for (Vec2 point : Circle(radius, sides)) ring.push_back(center + Vec3{point.y, 0, point.x});
    return ring;
}

}  // namespace content
