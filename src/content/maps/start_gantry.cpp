/*
 * Raises the start lights over a race's start line: masts, beam and lamp housing in one mesh, a
 * chequered strip on the beam, and three columns of two lamps. Positions are local to the gantry
 * object, which is turned to face the waiting cars. The three lamp materials go both to the lights
 * component and to the lamp meshes, one per column.
 */
#include "content/maps/props.h"
#include "content/maps/sights.h"
#include "content/shapes/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/painter.h"
#include "world/props/start_lights.h"

namespace content {
namespace {

constexpr float kBeamHeight = 6.2f;

MaterialPtr LampMaterial(Color glow) {
    return MakeMaterial({.color = glow.Shaded(0.3f), .smoothness = 0.8f, .emission = glow.Shaded(4)});
}

TexturePtr Chequers() {
    Painter painter(64, 16, kWhite);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            if ((x + y) % 2) painter.Box({x * 8.f, y * 8.f}, Vec2{8}).Fill(kLampHousing);
    return MakeTexture(painter.ToBitmap(), {.smooth = false});
}

}  // namespace

void AddStartLights(Object& root, const MapPlan& plan) {
    const Pose start = plan.info.raceStart;
    // A road with two lanes each way has a half width of 8.3 m, so its masts stand 18 m apart, 0.7
    // m beyond either kerb.
    const float span = 2 * (plan.streets.ways[2 * plan.streets.graph.Nearest(start.position).link].HalfWidth() + 0.7f);
    // Facing the grid, which lies on the start's right.
    Object& gantry = *root.AddChild("Start lights", start.position, start.rotation * Euler(0, 180, 0));
    gantry.tag = kStartLightsTag;
    // After the half turn negative x is the start's right, so the housing hangs 3.7 m to that
    // side.
    const Vec3 panel{-kLaneWidth, kBeamHeight - 1.1f, 0.1f};
    MeshBuilder frame;
    frame.Tint(kMastGrey).Mirrored([&] {
        frame.Cylinder({span / 2, 0, 0}, {span / 2, kBeamHeight + 0.3f, 0}, 0.2f)
            .Box({span / 2, 0.15f, 0}, {0.7f, 0.3f, 0.7f});
    });
    frame.Box({0, kBeamHeight, 0}, {span + 0.6f, 0.55f, 0.45f});
    frame.Tint(kLampHousing).RoundedBox(panel, {3.3f, 1.6f, 0.5f}, 0.12f);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
            frame.Box(panel + Vec3{(1 - column) * 1.05f, 0.67f - row * 0.72f, 0.4f}, {0.7f, 0.06f, 0.35f});
    const Ref<YarisTabelasi> lights = gantry.Add<YarisTabelasi>();
    AddMesh(gantry, frame.Finish(), MakeMaterial({.metallic = 0.3f, .smoothness = 0.45f}));
    // On an 18 m span, nine repeats over 18.6 m keep the squares about 0.26 m wide and 0.25 m
    // high. The strip lies 5 mm before the beam's face, so the two do not flicker.
    AddMesh(*gantry.AddChild("Chequers"), Sheet({0, kBeamHeight, 0.23f}, {span + 0.6f, 0.5f}),
            MakeMaterial({.texture = Chequers(), .tiling = {span / 2, 1}}))
        ->castShadows = false;

    // The order fixes the columns: red at x = 1.05, the left as seen from the grid, then amber,
    // then green.
    const std::array materials{lights->kirmiziMateryal = LampMaterial({1, 0.06f, 0.04f}),
                               lights->sariMateryal = LampMaterial({1, 0.62f, 0.05f}),
                               lights->yesilMateryal = LampMaterial({0.1f, 1, 0.25f})};
    for (int column = 0; column < 3; ++column) {
        MeshBuilder lamps;
        for (int row = 0; row < 2; ++row) {
            const Vec3 middle = panel + Vec3{(1 - column) * 1.05f, 0.36f - row * 0.72f, 0.24f};
            lamps.Cylinder(middle, middle + kForward * 0.05f, 0.28f, 20);
        }
        AddMesh(*gantry.AddChild("Lamps"), lamps.Finish(), materials[column])->castShadows = false;
    }
}

}  // namespace content
