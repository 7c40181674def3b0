#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/maps/maps.h"
#include "platform/scene/loading.h"

namespace {

/// From the description to the first physics step, with the traffic.
void LoadCity(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        content::Register();
        The<Library>().Instantiate(content::MapNamed("City").address);
        content::AddTraffic("City");
        engine.RunFrame(0.02f);
    }
}
BENCHMARK(LoadCity)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
