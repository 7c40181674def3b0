#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace platform {

class Scheduler;
class World;

inline constexpr float kPhysicsStep = 0.02f;  ///< seconds

struct EngineOptions {
    std::string dataFolder;  ///< the player's own: saved state, settings, skins
    bool mobile = false;     ///< a touch screen is the main input
    std::uint64_t seed = 1;
    bool realWallClock = false;  ///< otherwise the wall clock runs with the frames, from the time of launch
    std::string roomsAddress;    ///< HOST:PORT that replaces the default region's, when not empty
};

/// The engine's clocks, in seconds.
struct Clock {
    float scale = 1;           ///< game time per real time
    float delta = 0;           ///< game time of this frame; in a physics step, of the step
    float unscaledDelta = 0;   ///< real time of this frame
    double now = 0;            ///< game time since the start; in a physics step, the step's
    double unscaledNow = 0;    ///< real time since the start
    double sceneLoadedAt = 0;  ///< game time at which the active scene was built
    float stepFraction = 0;    ///< how far the frame is past the last physics step, 0..1
    bool inPhysicsStep = false;
    std::int64_t frame = 0;
};

/// Something of which each engine has one: the physics world, the mixer, the preference store, a cache of meshes.
/// It is made on first use (see `The`), takes part in every frame from then on, and outlives all objects.
class Service {
public:
    virtual ~Service() = default;

    /// Within a phase, lower goes first.
    virtual int Order() const { return 0; }

    // The phases of a frame, in order.
    virtual void BeginFrame() {}       ///< input, network, finished requests
    virtual void BeforeStep() {}       ///< for each physics step, before FixedUpdate
    virtual void Step() {}             ///< for each physics step, after FixedUpdate
    virtual void AfterSteps() {}       ///< once, before Update
    virtual void Animate() {}          ///< after Update and routines
    virtual void AfterLateUpdate() {}  ///< everything stands where it will be drawn
    virtual void EndFrame() {}         ///< after destruction

    /// Comes often while no frames run, so that connections do not time out. It must not call into the game.
    virtual void KeepAlive() {}

    // After the components have been told.
    virtual void Pause(bool /*paused*/) {}
    virtual void Quit() {}
};

/// One running game. There is one at a time, and all of the platform works on it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    static Engine& Current() { return *current; }
    static bool Exists() { return current; }

    /// Runs a frame that took `seconds` of real time. `draw` is called at the point where the picture is due.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    /// The program went to the background, or came back.
    void SetPaused(bool paused);
    /// For whoever holds the frames back to call meanwhile.
    void KeepAlive() { Tell(&Service::KeepAlive); }
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Tells components and services that the game ends, and destroys every object. The destructor does so too.
    void Quit();

    /// Seconds since 1970, UTC.
    double WallClock() const;
    void AdvanceWallClock(double seconds) { wallClockOffset += seconds; }

    template <class T>
    T& Get() {
        static const std::size_t index = NextServiceIndex();
        if (index >= serviceSlots.size() || !serviceSlots[index]) Install(index, std::make_unique<T>());
        return static_cast<T&>(*serviceSlots[index]);
    }

    World& GetWorld() { return *world; }
    Scheduler& GetScheduler() { return *scheduler; }

    const EngineOptions options;
    Clock clock;
    RandomStream random;

private:
    static std::size_t NextServiceIndex();
    void Install(std::size_t index, std::unique_ptr<Service> service);
    void Tell(const std::function<void(Service&)>& message);
    void RunPhysicsSteps();

    static inline Engine* current = nullptr;
    std::unique_ptr<World> world;
    std::unique_ptr<Scheduler> scheduler;
    std::vector<std::unique_ptr<Service>> services;  ///< oldest first
    std::vector<Service*> serviceSlots;
    std::vector<Service*> serviceOrder;
    std::int64_t steps = 0;
    double launchedAt = 0;
    double memoryReturnedAt = 0;  ///< real time
    double wallClockOffset = 0;
    bool quitRequested = false;
    bool ended = false;
};

/// The current engine's one `T`, a Service.
template <class T>
T& The() {
    return Engine::Current().Get<T>();
}

inline Clock& Time() { return Engine::Current().clock; }
/// The game's random numbers. Looks and sounds draw from streams of their own, so they never change a run.
inline RandomStream& Random() { return Engine::Current().random; }
inline bool IsMobilePlatform() { return Engine::Current().options.mobile; }

}  // namespace platform
