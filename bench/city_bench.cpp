/*
 * Times the whole way from a new engine to one 0.02 s frame, once for each of four maps. Setting
 * up the content and adding the traffic count towards the figure.
 */
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/maps/maps.h"
#include "platform/scene/loading.h"

namespace {

/// From a world's description to the first physics step, with the traffic.
void LoadWorld(benchmark::State& state, const char* world) {
    for (auto _ : state) {
        // Made afresh for each pass and destroyed at its end, both within the timing.
        Engine engine;
        content::Register();
        The<Library>().Instantiate(content::MapNamed(world).address);
        content::AddTraffic(world);
        engine.RunFrame(0.02f);
    }
}
BENCHMARK_CAPTURE(LoadWorld, City, "City")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadWorld, Brasil, "Brasil")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadWorld, Sehir_2, "Sehir_2")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadWorld, Dag_Yolu, "Dag_Yolu")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
