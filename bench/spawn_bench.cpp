/*
 * Times bringing catalogue vehicles into the scene: the first in a new engine, a repeat in an
 * engine that has made one before, and ten models together with their memory. The tuned ones get
 * the last variant of each part.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/content.h"
#include "content/parts/part_range.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_slots.h"
#include "platform/scene/loading.h"

namespace {

void FitDearest(Yeni_Modifiye& parts) {
    // Every range needs at least one variant, since the size minus one is the index.
    for (const PartInfo& part : kParts) parts.Fit(part.type, content::RangeOf(part.type).variants.size() - 1);
}

Ref<Object> SpawnTuned(int id) {
    const Ref<Object> vehicle = The<Library>().Instantiate(content::Catalogue()[id].Address());
    FitDearest(*vehicle->Get<Yeni_Modifiye>());
    return vehicle;
}

void SpawnFirstVehicle(benchmark::State& state) {
    for (auto _ : state) {
        // Leaves the engine's start and the registration out of the time; its destruction at the
        // end of the pass is still in it.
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
    // An untimed first spawn, so that the loop measures repeats only.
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
        // Ids 0, 4 and so on to 36.
        for (int id = 0; id < 40; id += 4) The<Library>().Instantiate(content::Catalogue()[id].Address());
        state.counters["stock MB"] = megabytes() - before;
        for (const Ref<Yeni_Modifiye>& parts : FindComponents<Yeni_Modifiye>()) FitDearest(*parts);
        state.counters["tuned MB"] = megabytes() - before;
    }
}
BENCHMARK(SpawnTenModels)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
