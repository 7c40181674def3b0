#pragma once

#include <map>

#include "content/shapes/mesh_builder.h"
#include "platform/core/data_file.h"
#include "platform/render/material.h"
#include "platform/scene/ref.h"

namespace platform {
class Object;
struct TerrainData;
}  // namespace platform

namespace content {

/// How a piece of scenery is drawn.
enum class Role {
    Ground,  ///< casts no shadow, and takes its texture from above
    Solid,
    Trim  ///< small things, seen only from near by
};

/// What the wheels find underfoot.
enum class Footing { Asphalt, Grass, Sand, Gravel, Dirt };

/// The footing of a surface of a description's `palette`; one that is not named here is paved.
Footing FootingOf(std::string_view surface);

/// A world's geometry, gathered without an engine and merged by material into square chunks. Once finished, it can
/// be built into a scene any number of times.
class Scenery {
public:
    /// Where to add what stands near a point. Without a material, vertex colours are its whole look.
    MeshBuilder& Mesh(Vec3 near, Role role, const MaterialPtr& material = nullptr);
    /// Where to add surfaces to be driven on or against.
    MeshBuilder& Floor(Footing footing) { return floors[footing]; }
    /// An obstacle in the shape of these points' hull.
    void AddHull(Path points);
    /// Landscape with its corner there, whose painted layers are those footings.
    void AddTerrain(std::shared_ptr<const platform::TerrainData> data, Vec3 corner, std::vector<Footing> layers);
    /// A prop of data/maps/props.toml, by name.
    void Place(const std::string& prop, Vec3 position, float yaw = 0, float scale = 1);
    /// Ends the gathering.
    void Finish();

    void Build(Object& root) const;

private:
    struct Piece {
        MeshPtr mesh;
        MaterialPtr material;
        Role role = Role::Solid;
        float drawDistance = kInfinity;
        std::vector<Mat4> instances;
        bool castsShadow = true;
    };
    struct Post {
        Vec3 foot;
        float radius;
    };
    struct Chunk {
        MaterialPtr material;
        Role role;
        MeshBuilder mesh;
    };

    void FinishProp(const DataNode& prop, std::vector<Mat4> places);

    MaterialPtr plain = MakeMaterial();
    std::vector<MaterialPtr> materials;  ///< in order of first use, so that the chunks' order is repeatable
    std::map<std::tuple<int, Role, int, int>, Chunk> chunks;
    std::map<Footing, MeshBuilder> floors;
    std::map<std::string, std::vector<Mat4>> props;

    std::vector<Piece> pieces;
    std::map<Footing, MeshPtr> floorMeshes;
    struct Terrain {
        std::shared_ptr<const platform::TerrainData> data;
        Vec3 corner;
        std::vector<Footing> layers;
    };

    std::vector<MeshPtr> hulls;
    std::vector<Post> posts;
    std::vector<Terrain> terrains;
};

/// Fills the gap between two lines of equally many points. It faces up when `right` lies right of `left`.
void AddBand(MeshBuilder& mesh, const Path& left, const Path& right, bool closed = false);
/// Fills a closed outline, facing up; its corners keep their heights.
void AddPatch(MeshBuilder& mesh, const Path& outline);
/// A level circle that runs clockwise.
Path Ring(Vec3 center, float radius, int sides = 40);

}  // namespace content
