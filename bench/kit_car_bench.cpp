/*
 * Measures driving without drawing, on the proving ground: ten AI racers over a game second, and
 * the slowest single frame of a crash. Both share one helper that opens the scene in a new engine
 * and runs it for a while before the measured part.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/scenes/proving_ground.h"
#include "content/vehicles/catalogue.h"
#include "control/ai/race_driver.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"

namespace {

constexpr float kFrame = 1 / 60.f;

void OpenProvingGround(Engine& engine) {
    // Drops log messages, so that printing them does not count in the times.
    SetLogListener([](LogLevel, std::string_view) {});
    content::Register();
    The<Library>().LoadScene("ProvingGround");
    // Half a game second for the scene to load and settle; the benchmarks then rely on its path
    // and the player's vehicle being there.
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame(kFrame);
}

/// A second of game time, in sixty frames, without drawing.
void TenRacersForASecond(benchmark::State& state) {
    Engine engine;
    OpenProvingGround(engine);
    for (int place = 0; place < 10; ++place) {
        const auto point = Torvik::AIPath::FirstPath->GetRoutePoint(14.f * place);
        The<Library>()
            .Instantiate(content::Catalogue()[0].Address(), {point.Position, LookRotation(point.Direction)})
            ->Add<Torvik::RaceAIControl>();
    }
    for (auto _ : state)
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(kFrame);
    // A pass is one game second, so 100 passes in 2 s give 50.
    state.counters["times_real_time"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(TenRacersForASecond)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The longest frame of hitting the wall at 120 km/h, without drawing.
void HardCrashFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        OpenProvingGround(engine);
        const Ref<Rigidbody> car = Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>();
        // At 33 m/s the 6 m to the wall take about 0.18 s, or 11 of the 60 frames.
        car->Owner().SetPose({content::proving_ground::kWall + kForward * 6.f, Euler(0, 170, 0)});
        car->velocity = -kForward * 33.f;
        std::chrono::duration<double> longest{};
        for (int frame = 0; frame < 60; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrame(kFrame);
            longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        }
        // Reports the worst frame as the pass's time, which leaves out the loading.
        state.SetIterationTime(longest.count());
    }
}
BENCHMARK(HardCrashFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
