/*
 * Times one physics step of ten cars on rolling terrain, with either no fixed boxes or 10,000 of
 * them. The cars get constant torque and steering when they are made, so they drive on without a
 * driver, and 500 untimed steps run first.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prelude.h"

namespace {

void AddRollingHills() {
    const auto hills = std::make_shared<TerrainData>(TerrainData{{1024, 1024}, 513});
    // 513 samples a side span 512 gaps of 2 m; x runs fastest. Noise of 1 gives height 0, noise of
    // 0 gives -3.
    for (int z = 0; z < 513; ++z)
        for (int x = 0; x < 513; ++x) hills->heights.push_back(3 * PerlinNoise(x / 40.f, z / 40.f) - 3);
    Object::Create("Hills")->Add<TerrainCollider>(hills);
}

void AddCirclingCar(Vec3 position) {
    const Ref<Object> car = Object::Create("Car", {position});
    const Ref<Rigidbody> body = car->Add<Rigidbody>();
    body->mass = 1200;
    body->drag = 0.1f;
    body->centerOfMass = Vec3{0, 0.45f, 0.2f};
    car->Add<BoxCollider>(Vec3{1.7f, 0.9f, 4.2f}, Vec3{0, 0.75f, 0});
    for (Vec2 at : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
        const auto wheel = car->AddChild("Wheel", {0.75f * at.x, 0.43f, 1.3f * at.y})->Add<WheelCollider>();
        wheel->ConfigureVehicleSubsteps(40, 100, 20);
        wheel->motorTorque = 180;
        // Only the front pair steers, which makes the car circle.
        wheel->steerAngle = at.y > 0 ? 4 : 0;
    }
}

/// A step of ten cars driving over hills, in a world with that many fixed boxes.
void TenCarsAmongFixedColliders(benchmark::State& state) {
    Engine engine;
    AddRollingHills();
    // Whole-number division sets the rows: box 250 stands at x 500, z 608, beyond where the cars
    // start.
    for (int i = 0; i < state.range(0); ++i)
        Object::Create("Box", {Vec3(i % 100 * 10, 0, 600 + i / 100 * 4)})->Add<BoxCollider>();
    for (int i = 0; i < 10; ++i) AddCirclingCar(Vec3(100 + i % 5 * 180, 0, 150 + i / 5 * 250));
    for (int step = 0; step < 500; ++step) engine.RunFrame(kPhysicsStep);

    for (auto _ : state) engine.RunFrame(kPhysicsStep);
    state.counters["x_real_time"] = {kPhysicsStep, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(TenCarsAmongFixedColliders)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
