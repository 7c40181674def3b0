/*
 * Builds the rides on their apron, the signs over the ways in, and the hill. The hill comes from
 * two functions of a place on it, one for height and one for the mix of layers. Sampled into one
 * terrain data object, they feed both the collider and the drawn mesh, so wheels touch what is
 * seen.
 */
#include "content/maps/decks.h"
#include "content/scenes/proving_ground.h"
#include "content/scenes/proving_ground_sites.h"
#include "content/screens/panels.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/ground/terrain_ground_entity.h"
#include "vehicle/ui/disappearing_text.h"

namespace content::proving_ground {
namespace {

constexpr float kTurntableRadius = 7;
constexpr Vec3 kShuttleRun{40, 0, 0};

// The hill, in metres from its corner.
constexpr float kHillSize = 160;
constexpr int kHillCells = 64;
constexpr Vec2 kSummit{80, 80};
constexpr float kGravelRing = 52;

/// 0 up to `from`, rising smoothly to 1 at `to`.
float Rise(float from, float to, float value) { return SmoothStep(0, 1, InverseLerp(from, to, value)); }

// A bell 8 m high, down to about 2.9 m at 36 m from the summit, with up to 1.2 m of noise on top.
// Over the outer 16 m it fades out, and the last 6 cm sink the rim below the meadow's top at
// -0.02, so no step shows.
float HillHeight(Vec2 at) {
    const float rise =
        8 * std::exp(-glm::dot(at - kSummit, at - kSummit) / (36.f * 36.f)) + 1.2f * PerlinNoise(at.x / 25, at.y / 25);
    const float border = std::min({at.x, at.y, kHillSize - at.x, kHillSize - at.y});
    return rise * Rise(0, 16, border) - 0.06f;
}

/// How strongly grass, dirt and gravel (0 to 2) are painted there; they add up to 1.
std::array<float, 3> HillLayers(Vec2 at) {
    const float fromSummit = glm::length(at - kSummit);
    // Full gravel within 2.5 m of the ring's line, none beyond 4 m.
    const float gravel = 1 - Rise(2.5f, 4, std::abs(fromSummit - kGravelRing));
    // The noise pushes the edge of the bald top outwards by up to 6 m, so that it is ragged and
    // not a circle.
    const float bald = 1 - Rise(12, 18, fromSummit - 6 * PerlinNoise(at.x / 9, at.y / 9));
    // Dirt takes its share only from what gravel leaves, which keeps the grass below from going
    // negative.
    const float dirt = std::max(bald, Rise(0.62f, 0.7f, PerlinNoise(at.x / 14 + 7, at.y / 14))) * (1 - gravel);
    return {1 - gravel - dirt, dirt, gravel};
}

std::shared_ptr<TerrainData> HillData() {
    auto data = std::make_shared<TerrainData>();
    data->size = Vec2{kHillSize};
    // Heights sit on the corners of the cells, 65 to a side and 2.5 m apart, while the weights
    // further down are taken at the middles of the 64 cells, the first at 1.25 m.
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
                      // Reads the height back from the data and does not compute it anew, so the
                      // mesh follows the terrain even if the sampling changes.
                      return Vec3{v * kHillSize, data.HeightAt(v * kHillSize, u * kHillSize), u * kHillSize};
                  })
            .Finish();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const auto weights = HillLayers({mesh->vertices[i].x, mesh->vertices[i].z});
        // Blends dirt into grass by its share of the two, then gravel over both. Weights of 0.3,
        // 0.2 and 0.5 give 0.2 / 0.5 = 0.4 dirt, then half gravel. The floor avoids 0 / 0 where
        // gravel is 1.
        const Color dirt = Lerp(kLayers[0], kLayers[1], weights[1] / std::max(weights[0] + weights[1], 1e-3f));
        mesh->colors[i] = Lerp(dirt, kLayers[2], weights[2]);
    }
    return mesh;
}

}  // namespace

void AddSign(Object& parent, std::string_view text, Pose pose) {
    const Ref<Object> sign = parent.AddChild("Sign", pose.position, pose.rotation);
    // Raised by half its height, the trigger stands on the ground, 16 m wide across the way.
    sign->Add<BoxCollider>(Vec3{16, 3, 2}, kUp * 1.5f)->isTrigger = true;
    const Ref<Object> board = sign->AddChild("Lettering", kUp * 3.4f);
    sign->Add<Torvik::DisappearingText>()->Text = AddLettering(*board, text, 1.6f);
}

void AddRides(Object& parent) {
    // Spans x 264 to 382, which leaves 12 m beyond the shuttle's far stop at 370.
    AddApron(parent,
             {{kTurntable.x - 16, -1, kTurntable.z - 26}, {kShuttle.x + kShuttleRun.x + 12, 0, kTurntable.z + 26}});
    AddTurntable(parent, kTurntable, kTurntableRadius, 18);
    AddShuttle(parent, kShuttle, kShuttle + kShuttleRun, {6, 8}, 3);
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
    // The numbers are layer indices and must keep the order in which HillLayers returns its
    // weights.
    ground->GroundConfigs = {{"Grass", 0, Torvik::GroundType::Ground},
                             {"Dirt", 1, Torvik::GroundType::Dirt},
                             {"Gravel", 2, Torvik::GroundType::Gravel}};
    AddSign(parent, "Hill", {{kHill.max.x + 6, 0, kHill.Center().z}, Euler(0, 90, 0)});
}

}  // namespace content::proving_ground
