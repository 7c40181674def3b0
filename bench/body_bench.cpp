/*
 * Times two jobs: working out a saloon's body model alone, and building a body onto a new object
 * that is destroyed within the same timed pass. The first also reports triangle counts at three
 * levels of detail.
 */
#include <benchmark/benchmark.h>

#include "content/vehicles/body/model.h"

namespace {

void GenerateSaloon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::BodyModel{{}});

    // Made outside the timed loop, so counting costs the result nothing.
    const content::BodyModel model{{}};
    for (const content::Piece& piece : model.pieces)
        state.counters["close"] += piece.mesh ? piece.mesh->TriangleCount() : 0;
    state.counters["middle"] = model.middle->TriangleCount();
    state.counters["far"] = model.far->TriangleCount();
}
BENCHMARK(GenerateSaloon)->Unit(benchmark::kMillisecond)->UseRealTime();

void BuildAnotherSaloon(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) content::BuildBody(Object::Create("Car"), {}).root->DestroyNow();
}
BENCHMARK(BuildAnotherSaloon)->Unit(benchmark::kMillisecond);

}  // namespace
