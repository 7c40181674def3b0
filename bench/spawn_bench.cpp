#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/content.h"
#include "content/parts/part_range.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_slots.h"
#include "platform/scene/loading.h"

namespace {

/// With the dearest variant of every part.
Ref<Object> SpawnTuned(int id) {
    const Ref<Object> vehicle = The<Library>().Instantiate(content::Catalogue()[id].Address());
    for (const PartInfo& part : kParts)
        vehicle->Get<Yeni_Modifiye>()->Fit(part.type, content::RangeOf(part.type).variants.size() - 1);
    return vehicle;
}

void SpawnFirstVehicle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        content::Register();
        state.ResumeTiming();
        SpawnTuned(state.range());
    }
}
BENCHMARK(SpawnFirstVehicle)->Arg(0)->Arg(18)->Arg(28)->Arg(31)->Unit(benchmark::kMillisecond)->UseRealTime();

void SpawnAnotherVehicle(benchmark::State& state) {
    Engine engine;
    content::Register();
    SpawnTuned(0)->DestroyNow();
    for (auto _ : state) SpawnTuned(0)->DestroyNow();
}
BENCHMARK(SpawnAnotherVehicle)->Unit(benchmark::kMillisecond);

void SpawnTenModels(benchmark::State& state) {
    const auto megabytes = [] { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };
    for (auto _ : state) {
        Engine engine;
        content::Register();
        const double before = megabytes();
        for (int id = 0; id < 40; id += 4) SpawnTuned(id);
        state.counters["MB"] = megabytes() - before;
    }
}
BENCHMARK(SpawnTenModels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
