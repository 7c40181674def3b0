/*
 * Runs the routines and delayed calls of components from one list of entries. Run walks the list
 * for a phase and, for each entry that is due, either resumes its routine, which then records its
 * next wait, or calls its action. Stopping only marks an entry as ended and Sweep removes it, so
 * callbacks can stop entries while the list is being walked.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/engine.h"
#include "platform/scene/guard.h"

namespace platform {
namespace {

/// Frame lengths are single-precision, so sixty of them may fall just short of a second.
constexpr double kTimeTolerance = 1e-5;

/// Shared by all engines, so that a Task from an earlier one names nothing.
std::uint64_t lastTaskId = 0;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception being handled. Once Guarded returns, the coroutine goes on to its
    // final suspend point, and Resume marks the entry as ended.
    Guarded([] { throw; });
}

bool Task::Running() const { return id && Engine::Current().GetScheduler().Running(*this); }

void Task::Stop() const {
    if (id) Engine::Current().GetScheduler().Stop(*this);
}

Task Scheduler::Start(Component& owner, Routine routine) {
    Entry& entry = entries.emplace_back(Entry{++lastTaskId, &owner, std::move(routine)});
    Resume(entry);
    return {entry.id};
}

Task Scheduler::Schedule(Component& owner, std::function<void()> action, float delay, float period) {
    Entry& entry = entries.emplace_back(Entry{++lastTaskId, &owner, {}, std::move(action), period});
    Suspend(entry, {Wait::Kind::Time, delay});
    return {entry.id};
}

void Scheduler::Suspend(Entry& entry, Wait wait) {
    entry.wait = wait;
    entry.due = (wait.kind == Wait::Kind::RealTime ? Time().unscaledNow : Time().now) + wait.seconds;
    entry.waitingSince = Time().frame;
}

bool Scheduler::IsDue(const Entry& entry, Phase phase) const {
    // Time and frame waits need a later frame than the one they began in, so even Seconds{0} gives
    // up a frame.
    const bool laterFrame = phase == Phase::Frame && Time().frame > entry.waitingSince;
    switch (entry.wait.kind) {
        case Wait::Kind::Time:
            return laterFrame && Time().now + kTimeTolerance >= entry.due;
        case Wait::Kind::RealTime:
            return laterFrame && Time().unscaledNow + kTimeTolerance >= entry.due;
        case Wait::Kind::Frame:
            return laterFrame;
        case Wait::Kind::PhysicsStep:
            return phase == Phase::PhysicsStep;
        case Wait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Wait::Kind::Task:
            return phase == Phase::Frame && !Running(entry.wait.task);
    }
    return false;
}

void Scheduler::Run(Phase phase) {
    const std::uint64_t newest = lastTaskId;
    for (Entry& entry : entries) {
        // Ids rise along the list, so this leaves out whatever callbacks start during the pass.
        if (entry.id > newest) break;
        if (entry.ended || !IsDue(entry, phase)) continue;
        entry.action ? Call(entry) : Resume(entry);
    }
}

void Scheduler::Resume(Entry& entry) {
    const Routine::Handle handle = entry.routine.handle;
    handle.resume();
    if (handle.done())
        entry.ended = true;
    else
        Suspend(entry, handle.promise().wait);
}

void Scheduler::Call(Entry& entry) {
    // Set before the action runs, so that a Stop from inside it is not overwritten.
    entry.ended = entry.period <= 0;
    // Due at 10 with a period of 0.5 and called at 10.2, it is next due at 10.5, which keeps the
    // rhythm. Called at 12 it is due at 12, so missed calls do not pile up.
    entry.due = std::max(entry.due + entry.period, Time().now);
    Guarded(entry.action);
}

void Scheduler::Sweep() {
    entries.remove_if([](const Entry& entry) { return entry.ended; });
}

bool Scheduler::Running(Task task) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.id == task.id && !entry.ended; });
}

void Scheduler::Stop(Task task) {
    for (Entry& entry : entries) entry.ended |= entry.id == task.id;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Entry& entry : entries) entry.ended |= entry.owner == &owner && !entry.action;
}

void Scheduler::StopInvocations(const Component& owner) {
    for (Entry& entry : entries) entry.ended |= entry.owner == &owner && entry.action;
}

void Scheduler::StopAll(const Component& owner) {
    for (Entry& entry : entries) entry.ended |= entry.owner == &owner;
}

}  // namespace platform
