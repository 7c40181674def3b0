#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
        std::vector<double> times;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            DrawFrame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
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

/// The most memory that the process has held so far. Run one world at a time for its own figure.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Five seconds at full throttle from the start of a world, among its traffic. The aims are 20 ms for the median
/// frame, 40 ms for the 99th percentile and 350 MB at the peak; LoadWorld times the world's load.
void WorldFrame(benchmark::State& state, const char* world) {
    Game game;
    game.Finish(The<Library>().LoadScene(world));
    game.Wait(6);
    The<Input>().Push(KeyEvent{Key::W, true});
    game.TimeFrames(state);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK_CAPTURE(WorldFrame, City, "City")->Apply(InMilliseconds)->Iterations(5 * kFramesASecond);
BENCHMARK_CAPTURE(WorldFrame, Brasil, "Brasil")->Apply(InMilliseconds)->Iterations(5 * kFramesASecond);
BENCHMARK_CAPTURE(WorldFrame, Sehir_2, "Sehir_2")->Apply(InMilliseconds)->Iterations(5 * kFramesASecond);
BENCHMARK_CAPTURE(WorldFrame, Dag_Yolu, "Dag_Yolu")->Apply(InMilliseconds)->Iterations(5 * kFramesASecond);

}  // namespace
