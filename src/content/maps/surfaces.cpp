/*
 * Supplies two things for the ground: the template from which the vehicle kit's ground detection
 * is built, with its surfaces read from a data file, and a speckled texture drawn in code.
 * RegisterSurfaces enters the template's builder in the library, while GrainTexture hands out the
 * texture that a service holds.
 */
#include "content/maps/surfaces.h"

#include "platform/core/data_file.h"
#include "platform/scene/loading.h"
#include "vehicle/ground/ground_detection.h"
#include "vehicle/settings.h"

namespace content {
namespace {

using Torvik::GroundType;

std::string ParticlesAt(const DataNode& name) { return name ? "Effects/" + name.String() : ""; }

void BuildGroundDetection(Object& root) {
    // The names serve both as captions and as table keys in the file, so renaming one here means
    // renaming its table there.
    constexpr std::pair<GroundType, const char*> kSurfaces[] = {
        {GroundType::Asphalt, "Asphalt"}, {GroundType::Ground, "Ground"}, {GroundType::Sand, "Sand"},
        {GroundType::Gravel, "Gravel"},   {GroundType::Dirt, "Dirt"},     {GroundType::Desert, "Desert"}};
    const DataNode file = DataNode::Load("kit/surfaces.toml");
    const auto detection = root.Add<Torvik::GroundDetection>();
    for (const auto& [type, name] : kSurfaces)
        detection->Configs.push_back({.Caption = name,
                                      .GroundType = type,
                                      .IdleParticles = ParticlesAt(file[name]["rolling"]),
                                      .SlipParticles = ParticlesAt(file[name]["sliding"]),
                                      .SpeedDependent = true,
                                      .WheelStiffness = file[name]["grip"].Float(0.05f, 2)});
}

Bitmap Speckle() {
    constexpr int kSize = 256;
    Bitmap bitmap(kSize, kSize);
    RandomStream random;
    // Noise crossfaded with itself a tile away meets itself at the edges.
    const auto row = [](float u, float v) { return Lerp(PerlinNoise(5 * u, 5 * v), PerlinNoise(5 * u - 5, 5 * v), u); };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = float(x) / kSize, v = float(y) / kSize;
            // The random part differs from pixel to pixel anyway, so it needs no blending at the
            // edges.
            const float shade = 0.84f + 0.07f * Lerp(row(u, v), row(u, v - 1), v) + 0.12f * random.Value();
            bitmap.Set(x, y, kWhite.Shaded(shade));
        }
    }
    return bitmap;
}

struct Grain : Service {
    const TexturePtr texture = MakeTexture(Speckle(), {.anisotropic = true});
};

}  // namespace

void RegisterSurfaces() {
    The<Library>().AddTemplate(Torvik::B::ResourcesSettings().DefaultGroundDetection, {BuildGroundDetection});
}

TexturePtr GrainTexture() { return The<Grain>().texture; }

}  // namespace content
