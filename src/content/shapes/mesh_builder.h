#pragma once

#include <functional>

#include "content/shapes/outline.h"
#include "platform/core/mesh.h"

namespace content {

/// How the rings of a loft are joined.
struct LoftStyle {
    bool closed = true;   ///< each ring returns to its first point
    bool capped = false;  ///< the first and last ring are filled
};

/// Gathers shapes into one mesh. Each goes through the current transform and takes the current colour (as vertex
/// colour) and submesh. It touches no engine state, so workers may use it.
///
///     MeshBuilder m;
///     m.Use(kWood, brown).RoundedBox({0, 0.7f, 0}, {1, 0.04f, 0.6f}, 0.01f);
///     m.Mirrored([&] { m.Cylinder({0.4f, 0, 0}, {0.4f, 0.7f, 0}, 0.03f); });
///     MeshPtr table = m.Finish();
class MeshBuilder {
public:
    /// Puts the transform back when it goes.
    struct [[nodiscard]] Scope {
        MeshBuilder& builder;
        Mat4 outer;
        ~Scope() { builder.SetTransform(outer); }
    };

    MeshBuilder& Tint(Color value);
    MeshBuilder& Use(int submesh, Color tint = kWhite);
    /// Faces of lofted shapes that meet more sharply than this keep a hard edge. It starts at 40.
    MeshBuilder& Crease(float degrees);
    /// `const auto at = m.At(...)` builds in that frame, within the current one, until `at` goes.
    Scope At(const Mat4& frame);
    Scope At(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1}) { return At(Compose(position, rotation, scale)); }
    Scope At(Pose pose) { return At(pose.position, pose.rotation); }
    /// Runs `build` as it is, and again with x reversed.
    MeshBuilder& Mirrored(const std::function<void()>& build);
    /// Runs `build` `count` times, turned evenly about an axis through the origin.
    MeshBuilder& Around(Vec3 axis, int count, const std::function<void()>& build);

    // Solids.
    MeshBuilder& Box(Vec3 center, Vec3 size, Quat rotation = {});
    /// With one step the edges are bevelled, and shaded as though round (108 triangles; 300 with two).
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, Quat rotation = {}, int steps = 1);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12) { return Ellipsoid(center, Vec3{radius}, sides); }
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);
    /// `thickness` is the radius of the tube.
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides = 24, int tubeSides = 8);
    /// Turns a profile of (radius, height along the axis) points. Where the profile rises, it faces outwards.
    MeshBuilder& Lathe(const Outline& profile, int sides = 16, Vec3 origin = {}, Vec3 axis = kUp);
    /// An x-y outline as a slab from z = `back` to z = `front`.
    MeshBuilder& Extrude(const Outline& outline, float back, float front, float bevel = 0);
    /// A side view, in (z, y) points, as a slab from x = `left` to x = `right`.
    MeshBuilder& ExtrudeAcross(const Outline& outline, float left, float right, float bevel = 0);
    /// A plan, in (x, z) points, as a slab from y = `bottom` to y = `top`.
    MeshBuilder& ExtrudeUp(const Outline& outline, float bottom, float top, float bevel = 0);
    MeshBuilder& Tube(const Path& path, float radius, int sides = 8, bool loop = false);
    /// Carries a closed section (x to the right of travel, y up) along a path; `up` holds at its start.
    MeshBuilder& Sweep(const Path& path, const Outline& section, bool loop = false, Vec3 up = kUp);
    /// Skins rings of equally many points. It faces along Cross(along a ring, towards the next ring); a capped loft
    /// always faces outwards. Texture coordinates run 0..1 both ways.
    MeshBuilder& Loft(const std::vector<Path>& rings, LoftStyle style = {});

    // Sheets. They face along Cross(b - a, c - a).
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon({a, b, c}); }
    /// `a` takes a picture's top left, `b` its top right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A flat closed figure, convex or not.
    MeshBuilder& Polygon(const Path& corners);
    /// A sheet through `point(u, v)`, both 0..1, facing along Cross(along u, along v).
    MeshBuilder& Grid(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

    /// Adds a mesh, its colours multiplied by the tint: into its own submeshes, or all into the current one.
    MeshBuilder& Append(const Mesh& other, bool keepSubmeshes = true);
    std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void Face(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    bool Empty() const { return mesh.vertices.empty(); }
    /// Hands over the mesh, with at least `submeshes` lists, and starts an empty one.
    MeshPtr Finish(int submeshes = 1);

private:
    void SetTransform(const Mat4& value);

    Mesh mesh;
    Mat4 transform{1};
    glm::mat3 normalTransform{1};
    bool mirrored = false;
    Color tint = kWhite;
    std::size_t submesh = 0;
    float creaseCosine = 0.766f;
};

}  // namespace content
