#include "content/scenes/proving_ground.h"
#include "content/scenes/proving_ground_sites.h"
#include "content/screens/panels.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/body_movers.h"
#include "vehicle/ground/terrain_ground_entity.h"
#include "vehicle/ui/disappearing_text.h"

namespace content::proving_ground {
namespace {

constexpr Color kSlate = Color::Hex(0x3A3F47), kYellow = Color::Hex(0xF2C230), kSoot = Color::Hex(0x24262B);
constexpr float kDeck = 0.14f;  ///< metres, thick
/// The decks sit in a pit, so that their tops stand this little above the road and a car rolls onto them.
constexpr Vec3 kSunk{0, 0.03f - kDeck, 0};
constexpr float kTurntableRadius = 7;
constexpr Vec3 kShuttleSize{8, kDeck, 6}, kShuttleRun{40, 0, 0};

/// A kinematic body that cars can stand on, drawn and shaped by one mesh each.
Ref<Object> AddDeck(Object& parent, std::string name, Vec3 position, MeshPtr look) {
    const Ref<Object> deck = parent.AddChild(std::move(name), position + kSunk);
    AddMesh(*deck, std::move(look), MakeMaterial({.smoothness = 0.35f}));
    deck->Add<Rigidbody>()->isKinematic = true;
    return deck;
}

void AddTurntable(Object& parent) {
    MeshBuilder look;
    look.Tint(kSlate).Cone({}, {0, kDeck, 0}, kTurntableRadius + 0.3f, kTurntableRadius, 48);
    look.Tint(kYellow).Around(kUp, 12, [&] {
        look.Box({0, kDeck, kTurntableRadius - 0.6f}, {1.4f, 0.01f, 0.5f});
        look.Tint(kMarking).Polygon(
            {{-0.5f, kDeck + 0.01f, 3.4f}, {0, kDeck + 0.01f, 4.4f}, {0.5f, kDeck + 0.01f, 3.4f}});
        look.Tint(kYellow);
    });
    const Ref<Object> table = AddDeck(parent, "Turntable", kTurntable, look.Finish());
    table->Add<MeshCollider>(
        MeshBuilder().Cone({}, {0, kDeck, 0}, kTurntableRadius + 0.3f, kTurntableRadius, 24).Finish(), true);
    table->Add<Torvik::RotateRB>()->RotateVelocity = {0, 18, 0};
}

void AddShuttle(Object& parent) {
    MeshBuilder rails;
    rails.Tint(kSoot);
    for (float z : {-2.f, 2.f}) rails.Box(kShuttle + kShuttleRun / 2.f + Vec3{0, 0.005f, z}, {52, 0.01f, 0.4f});
    AddMesh(*parent.AddChild("Shuttle rails"), rails.Finish(), MakeMaterial({.depthBias = 2}))->castShadows = false;

    MeshBuilder look;
    look.Tint(kYellow).Box({0, kDeck / 2, 0}, kShuttleSize);
    look.Tint(kSoot);
    for (float x = -3.5f; x < 4; x += 1)
        for (float z : {-2.8f, 2.8f}) look.Box({x, kDeck + 0.005f, z}, {0.5f, 0.01f, 0.4f}, Euler(0, 45, 0));
    const Ref<Object> deck = AddDeck(parent, "Shuttle", kShuttle, look.Finish());
    deck->Add<BoxCollider>(kShuttleSize, kUp * kDeck / 2.f);
    const auto mover = deck->Add<Torvik::MoveRB>();
    mover->StartPosition = kShuttle + kSunk;
    mover->EndPosition = kShuttle + kSunk + kShuttleRun;
    mover->Speed = 3;
    mover->UseRBMovePosition = true;
}

// The hill, in metres from its corner.
constexpr float kHillSize = 160;
constexpr int kHillCells = 64;
constexpr Vec2 kSummit{80, 80};
constexpr float kGravelRing = 52;

/// 0 up to `from`, rising smoothly to 1 at `to`.
float Rise(float from, float to, float value) { return SmoothStep(0, 1, InverseLerp(from, to, value)); }

float HillHeight(Vec2 at) {
    const float rise =
        8 * std::exp(-glm::dot(at - kSummit, at - kSummit) / (36.f * 36.f)) + 1.2f * PerlinNoise(at.x / 25, at.y / 25);
    const float border = std::min({at.x, at.y, kHillSize - at.x, kHillSize - at.y});
    return rise * Rise(0, 16, border) - 0.06f;
}

/// How strongly grass, dirt and gravel (0 to 2) are painted there; they add up to 1.
std::array<float, 3> HillLayers(Vec2 at) {
    const float fromSummit = glm::length(at - kSummit);
    const float gravel = 1 - Rise(2.5f, 4, std::abs(fromSummit - kGravelRing));
    const float bald = 1 - Rise(12, 18, fromSummit - 6 * PerlinNoise(at.x / 9, at.y / 9));
    const float dirt = std::max(bald, Rise(0.62f, 0.7f, PerlinNoise(at.x / 14 + 7, at.y / 14))) * (1 - gravel);
    return {1 - gravel - dirt, dirt, gravel};
}

std::shared_ptr<TerrainData> HillData() {
    auto data = std::make_shared<TerrainData>();
    data->size = Vec2{kHillSize};
    data->resolution = kHillCells + 1;
    for (int z = 0; z < data->resolution; ++z)
        for (int x = 0; x < data->resolution; ++x)
            data->heights.push_back(HillHeight(Vec2{x, z} * kHillSize / float(kHillCells)));
    data->alphamapWidth = data->alphamapHeight = kHillCells;
    data->layerCount = 3;
    for (int z = 0; z < kHillCells; ++z)
        for (int x = 0; x < kHillCells; ++x)
            for (float weight : HillLayers((Vec2{x, z} + 0.5f) * kHillSize / float(kHillCells)))
                data->weights.push_back(weight);
    return data;
}

MeshPtr HillMesh(const TerrainData& data) {
    constexpr Color kLayers[] = {Color::Hex(0x72A646), Color::Hex(0x8E6440), Color::Hex(0xB3AB9C)};
    const MeshPtr mesh =
        MeshBuilder()
            .Grid(kHillCells, kHillCells,
                  [&](float u, float v) {
                      return Vec3{v * kHillSize, data.HeightAt(v * kHillSize, u * kHillSize), u * kHillSize};
                  })
            .Finish();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const auto weights = HillLayers({mesh->vertices[i].x, mesh->vertices[i].z});
        const Color dirt = Lerp(kLayers[0], kLayers[1], weights[1] / std::max(weights[0] + weights[1], 1e-3f));
        mesh->colors[i] = Lerp(dirt, kLayers[2], weights[2]);
    }
    return mesh;
}

}  // namespace

void AddSign(Object& parent, std::string_view text, Pose pose) {
    const Ref<Object> sign = parent.AddChild("Sign", pose.position, pose.rotation);
    sign->Add<BoxCollider>(Vec3{16, 3, 2}, kUp * 1.5f)->isTrigger = true;
    const Ref<Object> board = sign->AddChild("Lettering", kUp * 3.4f);
    sign->Add<Torvik::DisappearingText>()->Text = AddLettering(*board, text, 1.6f);
}

void AddRides(Object& parent) {
    AddApron(parent,
             {{kTurntable.x - 16, -1, kTurntable.z - 26}, {kShuttle.x + kShuttleRun.x + 12, 0, kTurntable.z + 26}});
    AddTurntable(parent);
    AddShuttle(parent);
    AddSign(parent, "Turntable · Shuttle", {kTurntable + Vec3{-12, 0, 0}, Euler(0, -90, 0)});
}

void AddHill(Object& parent) {
    const std::shared_ptr<TerrainData> data = HillData();
    const Ref<Object> hill = parent.AddChild("Hill", {kHill.min.x, 0, kHill.min.z});
    hill->tag = "Terrain";
    DrawGround(*hill, HillMesh(*data), kWhite, 0);
    hill->Add<TerrainCollider>(data);
    const auto ground = hill->Add<Torvik::TerrainGroundEntity>();
    ground->DefaultType = Torvik::GroundType::Ground;
    ground->GroundConfigs = {{"Grass", 0, Torvik::GroundType::Ground},
                             {"Dirt", 1, Torvik::GroundType::Dirt},
                             {"Gravel", 2, Torvik::GroundType::Gravel}};
    AddSign(parent, "Hill", {{kHill.max.x + 6, 0, kHill.Center().z}, Euler(0, 90, 0)});
}

}  // namespace content::proving_ground
