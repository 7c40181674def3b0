/*
 * Turns a component's flags and its owner's activity into callbacks. Refresh compares the state
 * that is wanted with the one last reported and sends the difference, while routines and delayed
 * calls go to the engine's scheduler with this component as their owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

World& TheWorld() { return Engine::Current().GetWorld(); }
Scheduler& TheScheduler() { return Engine::Current().GetScheduler(); }

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

/// Brings the callbacks in line with the flags. It may be entered again from the callbacks that it calls.
void Component::Refresh() {
    if (!built) return;
    if (!awake && !dying && owner->IsActive()) {
        // Set before the call, so that a Refresh from within Awake does not run it twice.
        awake = true;
        Guarded([this] { Awake(); });
    }
    if (hasTasks && !owner->IsActive()) StopAllRoutines();

    const bool wanted = enabled && !dying && owner->IsActive();
    // `wanted` is worked out after Awake, which may have disabled this. `live` changes before the
    // callback, so an OnEnable that disables its own component gets OnDisable from the nested
    // call.
    if (std::exchange(live, wanted) == wanted) return;
    if (live) {
        TheWorld().Join(*this);
        Guarded([this] { OnEnable(); });
    } else {
        TheWorld().Leave(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Destroy() { TheWorld().doomedComponents.push_back(this); }
void Component::DestroyNow() { TheWorld().Destroy(*this); }

Task Component::StartRoutine(Routine routine) {
    if (dying || !owner->IsActive()) return {};
    hasTasks = true;
    return TheScheduler().Start(*this, std::move(routine));
}

Task Component::InvokeRepeating(std::function<void()> action, float delay, float period) {
    if (dying) return {};
    hasTasks = true;
    return TheScheduler().Schedule(*this, std::move(action), delay, period);
}

void Component::StopAllRoutines() { TheScheduler().StopRoutines(*this); }
void Component::CancelInvokes() { TheScheduler().StopInvocations(*this); }

}  // namespace platform
