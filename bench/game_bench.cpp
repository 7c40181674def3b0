#include <benchmark/benchmark.h>

#include "content/content.h"
#include "garage/showroom/showroom.h"
#include "platform/host/launch.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/loading.h"

namespace {

constexpr int kFramesASecond = 60;

/// The whole game at 1280x720, with a new player's save, showing its menu.
class Game {
public:
    Game() {
        TuneAllocator();
        content::Register();
        Finish(The<Library>().LoadScene(0));
        showroom = FindComponents<VehicleSelect>().at(0);
        AwaitCar();
    }

    void Finish(const Operation& load) {
        while (!load.Done()) DrawFrame();
    }
    void AwaitCar() {
        do DrawFrame();
        while (showroom->loadingScreen->ActiveSelf());
    }
    void Wait(int seconds) {
        for (int frame = 0; frame < seconds * kFramesASecond; ++frame) engine.RunFrame(1.f / kFramesASecond);
        DrawFrame();
    }
    void TimeFrames(benchmark::State& state) {
        for (auto _ : state) DrawFrame();
        state.counters["draw_calls"] = renderer.Counts().drawCalls;
        state.counters["triangles"] = renderer.Counts().triangles;
    }

    Ref<VehicleSelect> showroom;

private:
    void DrawFrame() {
        engine.RunFrame(1.f / kFramesASecond, [this] { renderer.Draw(); });
        renderer.Finish();
    }

    Window window{Window::Kind::Offscreen, {1280, 720}};
    Renderer renderer;
    Engine engine;
};

/// The CPU column adds up all the rasteriser's threads.
void InMilliseconds(benchmark::internal::Benchmark* entry) {
    entry->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// From opening the window to the first picture of the menu with its car. The aim is 1 s.
void LaunchToMenu(benchmark::State& state) {
    std::optional<Game> game;
    for (auto _ : state) game.emplace();
}
BENCHMARK(LaunchToMenu)->Apply(InMilliseconds)->Iterations(1);

/// The aim is 16 ms.
void GarageFrame(benchmark::State& state) {
    Game game;
    game.Wait(3);
    game.TimeFrames(state);
}
BENCHMARK(GarageFrame)->Apply(InMilliseconds)->Iterations(200);

/// From choosing a car that has not been shown yet to its first picture. The aim is 100 ms.
void GarageChangeOfCar(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.showroom->NextCar(game.showroom->ID + 1);
        game.AwaitCar();
    }
}
BENCHMARK(GarageChangeOfCar)->Apply(InMilliseconds)->Iterations(39);

/// Five seconds at full throttle from the start. The aim is 20 ms.
void CityFrame(benchmark::State& state) {
    Game game;
    game.Finish(The<Library>().LoadScene("City"));
    game.Wait(6);
    The<Input>().Push(KeyEvent{Key::W, true});
    game.TimeFrames(state);
}
BENCHMARK(CityFrame)->Apply(InMilliseconds)->Iterations(5 * kFramesASecond);

}  // namespace
