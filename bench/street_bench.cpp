/*
 * Builds a street of buildings and glossy bodies, then times whole frames of it, engine and
 * drawing together, with antialiasing on and off. Each chunk of buildings is one mesh and the
 * bodies share another, which keeps the draw calls few for the number of triangles.
 */
#include <benchmark/benchmark.h>

#include "content/shapes/mesh_builder.h"
#include "platform/host/launch.h"
#include "platform/host/window.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kRows = 50;  ///< of six buildings
// Must divide kRows, or the last rows would never be added; 50 rows give ten chunks of 30
// buildings.
constexpr int kRowsPerChunk = 5;
constexpr float kPlot = 14;  ///< metres

TexturePtr WindowTexture() {
    Bitmap wall(64, 64, kWhite);
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) wall.Set(x, y, Color::Hex(0x5A7896));
    return MakeTexture(std::move(wall));
}

void AddBuildings(Object& street) {
    RandomStream random;
    const MaterialPtr facade = MakeMaterial({.texture = WindowTexture(), .tiling = {0.3f, 0.3f}});
    content::MeshBuilder chunk;
    for (int row = 0; row < kRows; ++row) {
        // Without a column 0 the road stays open: the nearest walls stand 8 m from its middle.
        for (float column : {-3, -2, -1, 1, 2, 3}) {
            const float height = random.Range(7.f, 24.f);
            chunk.Tint(FromHsv({random.Value(), 0.25f, 0.9f}));
            chunk.Box({column * kPlot, height / 2, row * kPlot}, {kPlot - 2, height, kPlot - 2});
        }
        // The builder goes on to the next chunk, which relies on Finish leaving it empty.
        if ((row + 1) % kRowsPerChunk == 0) AddMesh(*street.AddChild("Chunk"), chunk.Finish(), facade);
    }
}

/// Rounded bodies of 15,000 triangles, in two lanes.
void AddBodies(Object& street) {
    const MeshPtr body = content::MeshBuilder().Ellipsoid({0, 0.7f, 0}, {0.9f, 0.65f, 2.1f}, 124).Finish();
    for (int i = 0; i < 10; ++i)
        AddMesh(*street.AddChild("Body", {i % 2 ? 3.5f : 0, 0, 7 + 6.f * i}), body,
                MakeMaterial(
                    {.color = FromHsv({i / 10.f, 0.9f, 0.85f}), .metallic = 0.5f, .smoothness = 0.6f, .clearCoat = 1}));
}

void BuildStreet(Object& street) {
    AddEnvironment(street, "noon");
    street.AddChild("Camera", {0, 2.6f, 0}, Euler(6, 0, 0))->Add<Camera>();
    // The top lies at height 0, and z runs from -20 to 720, past the last row at 686.
    const MeshPtr ground = content::MeshBuilder().Box({0, -0.5f, 350}, {200, 1, 740}).Finish();
    AddMesh(street, ground, MakeMaterial({.color = Color::Hex(0x62646A)}))->castShadows = false;
    AddBuildings(street);
    AddBodies(street);
}

/// A frame at 1280x720 with two shadow cascades. The CPU column adds up all the rasteriser's threads.
void Street(benchmark::State& state) {
    TuneAllocator();
    const Window window(Window::Kind::Offscreen, {1280, 720});
    Renderer renderer;
    Engine engine;
    The<Graphics>().antialiasing = state.range(0);
    BuildStreet(*Object::Create("Street"));
    // Finish waits for the picture, so each frame's time holds all of its own drawing.
    const auto draw = [&] {
        renderer.Draw();
        renderer.Finish();
    };
    // Keeps the first frame's one-off work out of the timing.
    engine.RunFrame(1 / 60.f, draw);
    for (auto _ : state) engine.RunFrame(1 / 60.f, draw);
    state.counters["draw_calls"] = renderer.Counts().drawCalls;
    state.counters["triangles"] = renderer.Counts().triangles;
}
BENCHMARK(Street)
    ->ArgName("antialiasing")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
