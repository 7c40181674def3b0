#pragma once

#include <functional>
#include <list>

#include "platform/scene/routine.h"

namespace platform {

class Component;

/// Runs the routines and invocations, in the order they were started.
class Scheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    Task Start(Component& owner, Routine routine);
    Task Schedule(Component& owner, std::function<void()> action, float delay, float period);
    void Run(Phase phase);
    /// Frees what has ended. Not while anything is being run.
    void Sweep();

    bool Running(Task task) const;
    void Stop(Task task);
    void StopRoutines(const Component& owner);
    void StopInvocations(const Component& owner);
    void StopAll(const Component& owner);

private:
    /// A routine, or else an invocation.
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine routine;
        std::function<void()> action;
        float period = 0;
        Wait wait;
        double due = 0;
        std::int64_t waitingSince = 0;  ///< frame
        bool ended = false;
    };

    void Suspend(Entry& entry, Wait wait);
    bool IsDue(const Entry& entry, Phase phase) const;
    void Resume(Entry& entry);
    void Call(Entry& entry);

    std::list<Entry> entries;
};

}  // namespace platform
