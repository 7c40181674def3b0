/*
 * Times an engine frame with 100 turning objects, alone or beside 20,000 inactive ones.
 */
#include <benchmark/benchmark.h>

#include "platform/prelude.h"

namespace {

class Spinner : public Component {
    void Update() override { Owner().Rotate({0, 90 * Time().delta, 0}); }
};

/// A frame of 100 busy objects, beside that many inactive ones.
void FrameWithInactiveObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100 + state.range(0); ++i) {
        const Ref<Object> object = Object::Create("Spinner");
        object->Add<Spinner>();
        object->SetActive(i < 100);
    }
    // One untimed frame first keeps the objects' one-off starting work out of the loop.
    engine.RunFrame(1 / 60.f);
    for (auto _ : state) engine.RunFrame(1 / 60.f);
}
BENCHMARK(FrameWithInactiveObjects)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
