/*
 * Turns prop descriptions into meshes, either whole, split by viewing distance, or as loose points
 * for solids. All three go through AddCopies, which places a shape's repeats, and AddShape, which
 * adds the geometry for each kind of shape that the entry names. AddProp wraps a whole mesh in an
 * object, and Sheet makes a plain picture quad.
 */
#include "content/maps/props.h"

#include <map>

#include "content/shapes/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

Vec3 VectorOrZero(const DataNode& entry) { return entry ? entry.Vector3() : Vec3{}; }

void AddShape(MeshBuilder& mesh, const DataNode& shape) {
    const int sides = shape["sides"].IntOr(6);
    if (shape["box"]) mesh.Box({}, shape["box"].Vector3());
    if (shape["ball"]) mesh.Ellipsoid({}, shape["ball"].Vector3(), sides);
    if (shape["lathe"]) mesh.Lathe(shape["lathe"].Points(), sides);
    if (shape["slab"]) mesh.Extrude(shape["slab"].Points(), -shape["depth"].Float() / 2, shape["depth"].Float() / 2);
    if (shape["rod"]) {
        const float radius = shape["radius"].Float();
        // Without a `tip` both ends have the same radius, which makes a cylinder; a tip of 0 makes
        // a pointed cone.
        mesh.Cone({}, shape["rod"].Vector3(), radius, shape["tip"].FloatOr(radius), sides);
    }
}

void AddCopies(MeshBuilder& mesh, const DataNode& shape) {
    mesh.Tint(shape["colour"].Colour()).Around(kUp, shape["around"].IntOr(1), [&] {
        // The row of copies is repeated for each turn about the up axis, so `around` 4 with
        // `count` 3 gives 12 shapes. The first copy stands at `at` itself, the third two steps on.
        for (int copy = 0; copy < shape["count"].IntOr(1); ++copy) {
            const Vec3 place = VectorOrZero(shape["at"]) + VectorOrZero(shape["step"]) * float(copy);
            const auto at = mesh.At(place, Euler(VectorOrZero(shape["turn"])));
            AddShape(mesh, shape);
        }
    });
}

}  // namespace

MeshPtr PropMesh(const DataNode& prop) {
    MeshBuilder mesh;
    mesh.Crease(65);
    if (!prop["shapes"]) prop.Fail("no such prop");
    for (const DataNode& shape : prop["shapes"].Items()) AddCopies(mesh, shape);
    return mesh.Finish();
}

std::vector<PropLayer> PropLayers(const DataNode& prop) {
    if (!prop["shapes"]) prop.Fail("no such prop");
    const float body = prop["seen_from"].FloatOr(kInfinity);
    std::map<float, MeshBuilder> layers;
    for (const DataNode& shape : prop["shapes"].Items()) {
        // A shape can't be seen from farther than its prop: with a body at 200, a shape at 300
        // joins the body, while one at 60 gets a layer that it shares with others at 60.
        const auto [layer, added] = layers.try_emplace(std::min(body, shape["seen_from"].FloatOr(kInfinity)));
        if (added) layer->second.Crease(65);
        AddCopies(layer->second, shape);
    }
    std::vector<PropLayer> result;
    // The map is sorted, so the nearest layer comes first. The exact comparison holds because min
    // returns one of its arguments unchanged, infinity included.
    for (auto& [distance, mesh] : layers) result.push_back({mesh.Finish(), distance, distance == body});
    return result;
}

std::vector<Path> PropSolids(const DataNode& prop) {
    std::vector<Path> solids;
    for (const DataNode& shape : prop["shapes"].Items()) {
        if (!shape["solid"].BoolOr(false)) continue;
        // A fresh mesh for each solid shape keeps their points apart, but the copies of one shape
        // end up together in one list.
        MeshBuilder mesh;
        AddCopies(mesh, shape);
        solids.push_back(mesh.Finish()->vertices);
    }
    return solids;
}

Ref<MeshRenderer> AddProp(Object& parent, const DataNode& catalogue, const std::string& name, Vec3 at, float yaw) {
    // The object carries the position and yaw while the mesh stays in the prop's own coordinates,
    // so moving the object moves the prop.
    const Ref<Object> object = parent.AddChild(name, at, Euler(0, yaw, 0));
    return AddMesh(*object, PropMesh(catalogue[name]), MakeMaterial({.smoothness = 0.25f}));
}

MeshPtr Sheet(Vec3 center, Vec2 size) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    return MeshBuilder().Quad(center + x + y, center - x + y, center - x - y, center + x - y).Finish();
}

}  // namespace content
