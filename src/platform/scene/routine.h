#pragma once

// Timed routines are coroutines that a component starts. g++ 12.2 miscompiles `co_await` inside a condition and
// temporaries with destructors inside a `co_await` expression, so await only the values below, as whole statements:
//
//     co_await Seconds{2};
//     while (!load.Done()) co_await NextFrame{};
//
// Take parameters by value, and never make a capturing lambda a coroutine.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

/// Game time, which follows the time scale.
struct Seconds {
    float value;
};
/// Time that ignores the time scale.
struct RealSeconds {
    float value;
};
struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};

/// Names a started routine or a scheduled invocation. Awaiting it waits until that has ended.
struct Task {
    std::uint64_t id = 0;

    bool Running() const;
    /// Does nothing when it has ended already.
    void Stop() const;
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Time, RealTime, Frame, PhysicsStep, EndOfFrame, Task };
    Kind kind = Kind::Frame;
    float seconds = 0;
    Task task;
};

/// The return type of a timed routine. It does nothing until given to Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Seconds time) { return For({Wait::Kind::Time, time.value}); }
        std::suspend_always await_transform(RealSeconds time) { return For({Wait::Kind::RealTime, time.value}); }
        std::suspend_always await_transform(NextFrame) { return For({Wait::Kind::Frame}); }
        std::suspend_always await_transform(NextPhysicsStep) { return For({Wait::Kind::PhysicsStep}); }
        std::suspend_always await_transform(EndOfFrame) { return For({Wait::Kind::EndOfFrame}); }
        std::suspend_always await_transform(Task task) { return For({Wait::Kind::Task, 0, task}); }
        std::suspend_always For(Wait next) {
            wait = next;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace platform
