/*
 * Keeps a drawn route from the player's vehicle to the chosen destination up to date. ShowRoute
 * and HideRoute only set the target and call Refresh, which a timer also repeats. Refresh asks the
 * road graph for a new way and hands over to Draw, which rebuilds the arrows and the map line from
 * the same points, or switches both off when there is no way.
 */
#include "platform/kits/route_navigator.h"

#include "platform/core/log.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

constexpr Color kRouteColor = Color::Hex(0x19C3FF);
constexpr float kRefreshSeconds = 0.3f;
constexpr float kArrowSpacing = 7, kArrowReach = 160, kLaneOffset = 2.2f;  // metres
constexpr float kMapLineWidth = 7, kMapLineHeight = 3;

// The indices count from the vertices already there, so quads can be appended freely. The mesh
// needs its first submesh beforehand, which Redraw provides.
void AddQuad(Mesh& mesh, std::array<Vec3, 4> corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.normals.resize(mesh.vertices.size(), kUp);
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.submeshes[0].push_back(first + corner);
}

/// Counted back from the goal, so that the arrows lie still while the start moves.
void AddArrows(Mesh& mesh, const Track& way) {
    const float end = std::min(way.Length(), kArrowReach);
    // The remainder puts each arrow a multiple of the spacing from the goal. A way of 100 m starts
    // its arrows at 2 m, which is 98 m from the goal; a metre further on, the way is 99 m and the
    // first arrow, at 1 m, is still 98 m from it.
    for (float along = std::fmod(way.Length(), kArrowSpacing); along < end; along += kArrowSpacing) {
        const Pose pose = way.PoseAt(along, kLaneOffset);
        const auto at = [&](float x, float z) { return pose.position + pose.rotation * Vec3{x, 0.14f, z}; };
        // The two wings wind in opposite directions, so the material has to be two-sided for both
        // to show.
        for (float wing : {-0.9f, 0.9f}) AddQuad(mesh, {at(0, 1.2f), at(wing, 0), at(wing, -0.9f), at(0, 0.3f)});
    }
}

void AddMapLine(Mesh& mesh, const std::vector<Vec3>& route) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        // Each stretch is lengthened by half the line's width at both ends, so neighbouring quads
        // overlap and leave no notch at a bend.
        const Vec3 ahead = Normalized(route[i] - route[i - 1]) * (kMapLineWidth / 2), side = Cross(kUp, ahead);
        const Vec3 from = route[i - 1] - ahead + kUp * kMapLineHeight, to = route[i] + ahead + kUp * kMapLineHeight;
        AddQuad(mesh, {from - side, to - side, to + side, from + side});
    }
}

Ref<MeshRenderer> AddDrawing(Object& parent, std::string name, Layer layer) {
    const Ref<Object> object = parent.AddChild(std::move(name));
    object->SetLayer(layer);
    const auto renderer =
        AddMesh(*object, nullptr, MakeMaterial({.color = kRouteColor, .unlit = true, .twoSided = true}));
    renderer->castShadows = renderer->simplify = false;
    renderer->SetEnabled(false);
    return renderer;
}

void Redraw(MeshRenderer& renderer, const std::function<void(Mesh&)>& fill) {
    renderer.mesh = std::make_shared<Mesh>(Mesh{.submeshes = {{}}});
    fill(*renderer.mesh);
    renderer.mesh->Commit();
}

}  // namespace

void RouteNavigator::Awake() {
    arrows = AddDrawing(Owner(), "Route arrows", Layer::Default);
    mapLine = AddDrawing(Owner(), "Route line", Layer::MapOnly);
    InvokeRepeating([this] { Refresh(); }, kRefreshSeconds, kRefreshSeconds);
}

void RouteNavigator::ShowRoute(int destination) {
    // Negative numbers are refused here because a target of -1 means that nothing is shown.
    if (destination < 0 || destination >= std::ssize(destinations))
        return Log(LogLevel::Error, "The navigator has no destination " + std::to_string(destination));
    target = destination;
    Refresh();
}

void RouteNavigator::HideRoute() {
    target = -1;
    Refresh();
}

void RouteNavigator::Refresh() {
    route.clear();
    // Without a vehicle the route stays empty but the target is kept, so the way comes back at a
    // later refresh.
    if (target >= 0)
        if (const auto vehicle = Solvar_SceneManager::Instance()->activePlayerVehicle)
            route = roads.Route(vehicle->Owner().Position(), destinations[target]);
    Draw();
}

void RouteNavigator::Draw() {
    // A Track cannot be made from an empty route, so the old meshes are then left alone and merely
    // hidden.
    if (!route.empty()) {
        Redraw(*arrows, [&](Mesh& mesh) { AddArrows(mesh, Track(route)); });
        Redraw(*mapLine, [&](Mesh& mesh) { AddMapLine(mesh, route); });
    }
    for (const auto& drawing : {arrows, mapLine}) drawing->SetEnabled(!route.empty());
}

}  // namespace platform
