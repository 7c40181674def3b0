/*
 * Builds the test scene under one root object: flat fields with box colliders, lanes, trees,
 * obstacles, an AI circuit and the sites beyond the asphalt. Level surfaces that overlap are told
 * apart by depth bias, with fields at y 0 and the circuit's road at 1 and lane paint at 2, above
 * the meadow at 0. The circuit's path is handed on to the race grid. A component added at the very
 * end spawns the chosen vehicle and picks the controls that suit it.
 */
#include "content/scenes/proving_ground.h"

#include "content/controls/bike_controls.h"
#include "content/garage/garage.h"
#include "content/maps/surfaces.h"
#include "content/play/play.h"
#include "content/scenes/proving_ground_sites.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/catalogue.h"
#include "content/vehicles/trailer.h"
#include "control/ai/ai_path.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "vehicle/car_controller.h"
#include "vehicle/ground/ground_detection.h"
#include "vehicle/player/player_controller.h"
#include "world/hud/driving_hud.h"
#include "world/loading/scene_loading.h"

namespace content {
namespace proving_ground {

// Lays the texture flat over x and z, one repeat every 4 m: a vertex at x 8, z 2 gets (2, 0.5). It
// overwrites the mesh's own uvs, which must be as many as its vertices.
void DrawGround(Object& object, MeshPtr mesh, Color color, int depthBias) {
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->uvs[i] = Vec2{mesh->vertices[i].x, mesh->vertices[i].z} / 4.f;
    const auto renderer =
        AddMesh(object, mesh, MakeMaterial({.color = color, .texture = GrainTexture(), .depthBias = depthBias}));
    renderer->castShadows = renderer->simplify = false;
}

}  // namespace proving_ground

namespace {

using namespace proving_ground;
using Torvik::GroundType;

// The top lies 2 cm below 0, so asphalt, strips and road that overlap the meadow stay above it.
constexpr Bounds kMeadow{{-700, -1, -400}, {500, -0.02f, 3080}};
constexpr Color kGrass = Color::Hex(0x72A646);
constexpr float kLoopWidth = 18;

void AddField(Object& parent, const Bounds& box, GroundType type, Color color) {
    const Ref<Object> field = parent.AddChild("Field");
    const glm::ivec3 tiles = glm::ceil(box.Size() / 100.f);
    // The grid's u runs along z and its v along x, with y held at the top of the box. Tiles are at
    // most 100 m long: the 400 by 3320 m asphalt gets 4 by 34.
    const auto top = [&](float u, float v) { return glm::mix(box.min, box.max, Vec3{v, 1, u}); };
    // The comparison serves as the depth bias: 1 for a field whose top is exactly at 0, and 0 for
    // the lower meadow.
    DrawGround(*field, MeshBuilder().Grid(tiles.z, tiles.x, top).Finish(), color, box.max.y == 0);
    field->Add<BoxCollider>(box.Size(), box.Center());
    field->Add<Torvik::ObjectGroundEntity>()->GroundType = type;
    if (type != GroundType::Asphalt) field->tag = "Terrain";
}

void AddStrips(Object& parent) {
    // The order fixes the place, since the loop's index goes to Strip: the first is centred on x
    // 230 and the last on x 390. A box 1 m high, centred at y -0.5, has its top at 0.
    constexpr std::pair<GroundType, std::uint32_t> kStrips[] = {{GroundType::Ground, 0x5E9440},
                                                                {GroundType::Sand, 0xE9D49C},
                                                                {GroundType::Gravel, 0xA39C90},
                                                                {GroundType::Dirt, 0x7A5638},
                                                                {GroundType::Desert, 0xD9A066}};
    for (int index = 0; const auto& [type, color] : kStrips)
        AddField(parent,
                 Bounds::Around(Strip(index++) + Vec3{0, -0.5f, kStripLength / 2}, {kStripWidth, 1, kStripLength}),
                 type, Color::Hex(color));
}

/// Copies of one mesh, whose vertex colours are its whole look.
Ref<MeshRenderer> Scatter(Object& parent, const MeshPtr& mesh, std::vector<Mat4> places, int depthBias = 0) {
    const auto renderer = AddMesh(*parent.AddChild("Scenery"), mesh, MakeMaterial({.depthBias = depthBias}));
    renderer->instances = std::move(places);
    return renderer;
}

void AddLanes(Object& parent) {
    MeshBuilder paint;
    const auto line = [&](float x, float length) {
        paint.Quad({x - 0.08f, 0, length}, {x + 0.08f, 0, length}, {x + 0.08f, 0, 0}, {x - 0.08f, 0, 0});
    };
    // The pattern repeats every 12 m, so the 4 m lines at x 2 and -2 become dashes with gaps of 8
    // m, and the 12 m lines at 6 and -6 join into solid ones.
    paint.Tint(Color::Hex(0xF2F2EE)).Mirrored([&] {
        line(2, 4);
        line(6, 12);
    });
    MeshBuilder cone;
    cone.Tint(kOrange).Box({0, 0.02f, 0}, {0.4f, 0.04f, 0.4f}).Cone({}, {0, 0.6f, 0}, 0.16f, 0.03f);
    // The white band is 5 mm wider than the cone beneath it: at height 0.3 the cone's radius is
    // 0.095 and the band's is 0.1. With equal radii the two surfaces would flicker.
    cone.Tint(kWhite).Cone({0, 0.3f, 0}, {0, 0.42f, 0}, 0.1f, 0.074f);

    std::vector<Mat4> lanes, cones;
    for (float z = kWall.z; z < kAsphalt.max.z - 12; z += 12) {
        lanes.push_back(Compose({0, 0, z}));
        for (float x : {-9.f, 9.f}) cones.push_back(Compose({x, 0, z}));
    }
    Scatter(parent, paint.Finish(), lanes, 2)->castShadows = false;
    Scatter(parent, cone.Finish(), cones);
}

void AddTrees(Object& parent) {
    MeshBuilder tree;
    tree.Tint(Color::Hex(0x6B4A32)).Cylinder({}, {0, 4, 0}, 0.3f, 6);
    tree.Tint(Color::Hex(0x4E9140)).Sphere({0, 6, 0}, 3, 8).Tint(Color::Hex(0x66A846)).Sphere({1.4f, 7.4f, 0.6f}, 2, 8);
    RandomStream random;
    std::vector<Mat4> places;
    // Trunks stand 5 m off the edge and stray by up to 3 m, so they keep at least 2 m from the
    // asphalt.
    for (float z = kAsphalt.min.z; z < kAsphalt.max.z; z += 9)
        for (float x : {kAsphalt.min.x - 5, kAsphalt.max.x + 5})
            places.push_back(Compose({x + random.Range(-3.f, 3.f), 0, z}, Euler(0, random.Range(0.f, 360.f), 0),
                                     Vec3{random.Range(0.9f, 1.7f)}));
    Scatter(parent, tree.Finish(), places);
}

/// A concrete block with a striped band along the top of its face.
void AddBlock(Object& parent, Pose pose, Vec3 size) {
    const Ref<Object> block = parent.AddChild("Block", pose.position, pose.rotation);
    MeshBuilder mesh;
    mesh.Tint(Color::Hex(0xC4C1B8)).Box({}, size);
    // Stripes 2 m wide alternate with gaps of 2 m, the first flush with the left end: on the 60 m
    // wall they are centred at -29, -25 and so on to 27. They stand 1 cm proud of the face.
    for (float x = 1 - size.x / 2; x < size.x / 2; x += 4)
        mesh.Tint(kOrange).Box({x, size.y / 2 - 0.4f, size.z / 2}, {2, 0.6f, 0.02f});
    AddMesh(*block, mesh.Finish(), MakeMaterial());
    block->Add<BoxCollider>(size);
}

void AddObstacles(Object& parent) {
    AddBlock(parent, {kWall + Vec3{0, 1.5f, -1}}, {60, 3, 2});
    const Quat tilt = Euler(Degrees(std::atan(0.2f)), 0, 0);
    // The block's centre is offset in its own tilted frame, half its height down and half its
    // length back. This puts the front edge of its top on kSlope, so a vehicle meets no step
    // there.
    AddBlock(parent, {kSlope + tilt * Vec3{0, -0.5f, -25}, tilt}, {16, 1, 50});
    // Four unseen walls, each as large as the meadow and shifted by its full size, so that the
    // inner faces meet its borders: towards +x the shift is 1200 m and the face is at x 500. They
    // reach about 200 m up.
    for (Vec3 outwards : {kRight, -kRight, kForward, -kForward})
        parent.AddChild("Edge", kMeadow.Center() + outwards * kMeadow.Size())
            ->Add<BoxCollider>(kMeadow.Size() + kUp * 400.f);
}

/// A circuit on the meadow, with the path that AI drivers take round it.
Ref<Torvik::AIPath> AddLoop(Object& parent) {
    // The way round for a turn from 0 to 1, where both ends meet. The waist swings between 0.75
    // and 1.25 three times a lap; at turn 0 it is 1.25, which gives x -430 + 162.5 = -267.5.
    const auto centre = [](float turn) {
        const float angle = 2 * kPi * turn, waist = 1 + 0.25f * std::cos(3 * angle);
        return Vec3{-430 + 130 * waist * std::cos(angle), 0, 200 + 260 * std::sin(angle)};
    };
    // The side direction comes from two points just before and after u, so the road keeps its
    // width through the bends. At u 0 it spans x -276.5 to -258.5.
    const auto across = [&](float u, float v) {
        return centre(u) + Normalized(Cross(kUp, centre(u + 0.001f) - centre(u - 0.001f))) * (v - 0.5f) * kLoopWidth;
    };
    const Ref<Object> loop = parent.AddChild("Loop");
    const MeshPtr road = MeshBuilder().Grid(120, 1, across).Finish();
    DrawGround(*loop, road, kTarmac, 1);
    loop->Add<MeshCollider>(road);

    const auto path = loop->Add<Torvik::AIPath>();
    path->AIConfigAsset = Torvik::LoadAIConfig("racer");
    // Stops at 59/60, because a point at turn 1 would repeat the first one.
    for (int i = 0; i < 60; ++i) path->Waypoints.push_back({loop->AddChild("Waypoint", centre(i / 60.f)), 5, 5, 32});
    return path;
}

/// Spawns the player's vehicle and hands over its controls, once the ground is there, and shows the way back.
class Marshal : public Component {
    void Awake() override {
        Build([this] {
            AddIconButton(AddCanvas("Way back"), "home")
                .Dock(kTopRight, theme::kMargin)
                .Named("Home")
                .OnClick([loader = AddWayHome(Owner())] { loader->LoadScene(std::string(kGarageAddress)); });
        });
        const auto vehicle = Solvar_SceneManager::Instance()->Spawn(SelectedVehicle().Address(), {}, true, true, true);
        // A kit car goes to its own player controller and returns early, without the driving
        // camera added below. Of the others, those with a drivetrain get the drive panel and the
        // rest are handled as bikes.
        if (const auto kitCar = vehicle->Owner().Get<Torvik::CarController>()) {
            Torvik::PlayerController::GetOrCreatePlayerController()->Initialize(kitCar);
            return;
        }
        AddDrivingCamera();
        if (vehicle->drivetrain) return Build([] { AddDrivePanel(AddCanvas("Controls"), "Vehicle controls"); });
        const Ref<BikeCamera> display = Owner().Add<BikeCamera>();
        // The camera gets its scene manager before Booller is called and before the panel is built
        // on it.
        display->sceneManager = Solvar_SceneManager::Instance();
        display->Booller();
        Build([&] { AddBikePanel(AddCanvas("Controls"), "Vehicle controls", display); });
    }
};

}  // namespace

void proving_ground::AddApron(Object& parent, const Bounds& box) {
    AddField(parent, box, GroundType::Asphalt, kTarmac);
}

void BuildProvingGround() {
    Object& ground = *Object::Create("Proving ground");
    AddEnvironment(ground, "noon");
    AddField(ground, kAsphalt, GroundType::Asphalt, kTarmac);
    AddField(ground, kMeadow, GroundType::Ground, kGrass);
    AddStrips(ground);
    AddLanes(ground);
    AddTrees(ground);
    AddObstacles(ground);
    AddRaceGrid(ground, AddLoop(ground));
    AddSkidPad(ground);
    AddPatrol(ground);
    AddRides(ground);
    AddHill(ground);
    The<Library>().Instantiate(kTrailerAddress, {kTrailer});
    // Comes last, since its Awake spawns the vehicle, which needs the colliders above to stand on.
    ground.Add<Marshal>();
}

}  // namespace content
