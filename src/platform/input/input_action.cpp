/*
 * Polls the bindings of an action on the connected devices and raises started, performed and
 * canceled from the result. Read finds the strongest push, and a result without a device means
 * that the action is at rest. Update compares that with the last value and moves the phase between
 * Waiting and Performed, and Cancel reports the return to rest.
 */
#include "platform/input/input_action.h"

#include <utility>

namespace platform {
namespace {

constexpr float kPressPoint = 0.5f;

bool Admits(const InputFilter& filter, const InputBinding::Part& part, Device device) {
    return part.control.kind == device.kind &&
           (!filter.bindingMask || part.groups.empty() || std::ranges::count(part.groups, *filter.bindingMask)) &&
           (!filter.devices || std::ranges::count(*filter.devices, device));
}

Vec2 ValueOn(Device device, const InputBinding& binding, const InputFilter& filter) {
    Vec2 sum;
    for (const InputBinding::Part& part : binding.parts) {
        if (!Admits(filter, part, device)) continue;
        const Vec2 value = part.control.read(device);
        // Two parts pushing (0, 1) and (1, 0) add up to (1, 1), which is cut to length 1 before
        // the scale.
        sum = part.direction ? sum + *part.direction * value.x : value;
    }
    return (binding.parts.size() > 1 ? ClampLength(sum, 1) : sum) * binding.scale;
}

}  // namespace

void InputAction::Enable() {
    if (Enabled()) return;
    phase = ActionPhase::Waiting;
    // A control that is already pushed is ignored until an Update finds everything at rest.
    awaitsRelease = !initialStateCheck && Read({}).device;
}

void InputAction::Disable() {
    if (std::exchange(phase, ActionPhase::Disabled) == ActionPhase::Performed) Cancel();
}

ActionContext InputAction::Read(const InputFilter& filter) const {
    ActionContext strongest{ActionPhase::Performed};
    for (const Device device : ConnectedDevices())
        for (const InputBinding& binding : bindings) {
            const Vec2 value = ValueOn(device, binding, filter);
            // Strictly greater, so a resting control does not count and the first of equals wins.
            if (Length(value) > Length(strongest.value) && (!isButton || Length(value) >= kPressPoint))
                strongest = {ActionPhase::Performed, value, device};
        }
    return strongest;
}

void InputAction::Update(const InputFilter& filter) {
    if (!Enabled()) return;
    const ActionContext now = Read(filter);
    if (!now.device) {
        awaitsRelease = false;
        if (std::exchange(phase, ActionPhase::Waiting) == ActionPhase::Performed) Cancel();
    } else if (!awaitsRelease && now.value != last.value) {
        // Stored before the handlers run, so Value() is already current inside them.
        last = now;
        if (std::exchange(phase, ActionPhase::Performed) == ActionPhase::Waiting)
            started.SafeInvoke({ActionPhase::Started, now.value, now.device});
        // A handler of the start may have disabled the action.
        if (phase == ActionPhase::Performed) performed.SafeInvoke(now);
    }
}

void InputAction::Cancel() {
    // Zeroes the value but keeps the device, so the handlers learn which one sent the last change.
    last = {ActionPhase::Canceled, {}, last.device};
    canceled.SafeInvoke(last);
}

}  // namespace platform
