#include "platform/scene/engine.h"

#include <chrono>

#include "platform/core/parallel.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// A longer frame counts as this long, so that a stall is never followed by a flood of physics steps.
constexpr float kLongestFrame = 0.1f;
/// Real seconds between handing back freed memory: the allocator keeps what a frame frees for later ones, and the
/// frames' differing needs would otherwise add up.
constexpr double kMemoryReturnedEvery = 2;

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Engine::Engine(EngineOptions settings)
    : options(std::move(settings)),
      random(options.seed),
      world(std::make_unique<World>()),
      scheduler(std::make_unique<Scheduler>()),
      launchedAt(SystemTime()) {
    if (current) throw std::logic_error("Only one engine can run at a time");
    current = this;
}

Engine::~Engine() {
    Quit();
    serviceOrder.clear();
    // Newest first: a service may use those that it asked for when it was made.
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        std::ranges::replace(serviceSlots, last.get(), nullptr);
    }
    current = nullptr;
}

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
    ++clock.frame;
    clock.unscaledDelta = seconds;
    clock.unscaledNow += seconds;
    clock.delta = std::min(seconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;

    Tell(&Service::BeginFrame);
    world->StartPending();
    RunPhysicsSteps();
    Tell(&Service::AfterSteps);
    world->Update();
    scheduler->Run(Scheduler::Phase::Frame);
    Tell(&Service::Animate);
    world->LateUpdate();
    Tell(&Service::AfterLateUpdate);
    if (draw) draw();
    scheduler->Run(Scheduler::Phase::EndOfFrame);
    scheduler->Sweep();
    world->DestroyDoomed();
    Tell(&Service::EndFrame);
    if (clock.unscaledNow >= memoryReturnedAt + kMemoryReturnedEvery) {
        ReturnFreedMemory();
        memoryReturnedAt = clock.unscaledNow;
    }
}

void Engine::RunPhysicsSteps() {
    const double frameTime = clock.now;
    const float frameDelta = std::exchange(clock.delta, kPhysicsStep);
    clock.inPhysicsStep = true;
    while (static_cast<double>(steps + 1) * kPhysicsStep <= frameTime) {
        clock.now = static_cast<double>(++steps) * kPhysicsStep;
        Tell(&Service::BeforeStep);
        world->FixedUpdate();
        Tell(&Service::Step);
        scheduler->Run(Scheduler::Phase::PhysicsStep);
    }
    clock.inPhysicsStep = false;
    clock.now = frameTime;
    clock.delta = frameDelta;
    clock.stepFraction = static_cast<float>(frameTime / kPhysicsStep - static_cast<double>(steps));
}

void Engine::SetPaused(bool paused) {
    world->Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
    Tell([&](Service& service) { service.Pause(paused); });
}

void Engine::Quit() {
    if (std::exchange(ended, true)) return;
    world->Broadcast(&Component::OnApplicationQuit);
    world->Clear(true);
    scheduler->Sweep();
    world->DestroyDoomed();
    Tell(&Service::Quit);
}

double Engine::WallClock() const {
    return (options.realWallClock ? SystemTime() : launchedAt + clock.unscaledNow) + wallClockOffset;
}

std::size_t Engine::NextServiceIndex() {
    static std::size_t count = 0;
    return count++;
}

void Engine::Install(std::size_t index, std::unique_ptr<Service> service) {
    serviceSlots.resize(std::max(serviceSlots.size(), index + 1));
    serviceSlots[index] = service.get();
    serviceOrder.insert(std::ranges::upper_bound(serviceOrder, service->Order(), {}, &Service::Order), service.get());
    services.push_back(std::move(service));
}

void Engine::Tell(const std::function<void(Service&)>& message) {
    // A copy, since a service may call another into being.
    for (Service* service : std::vector(serviceOrder)) Guarded([&] { message(*service); });
}

}  // namespace platform
