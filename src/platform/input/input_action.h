#pragma once

#include <optional>
#include <string>

#include "platform/input/control_path.h"
#include "platform/scene/event.h"

namespace platform {

enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What an action's handlers are told.
struct ActionContext {
    ActionPhase phase;
    Vec2 value;                    ///< a single axis or button is in x; zero when canceled
    std::optional<Device> device;  ///< that sent it
};

/// Joins controls to an action: one control, or several that make an axis or a vector together.
struct InputBinding {
    struct Part {
        std::string path;
        ControlPath control;
        std::vector<std::string> groups;
        std::optional<Vec2> direction;  ///< in a composite, the way that this control pushes
    };

    std::vector<Part> parts;
    Vec2 scale{1};
};

/// Narrows what an action listens to. Whatever is not set lets everything through.
struct InputFilter {
    std::optional<std::string> bindingMask;  ///< a binding group
    std::optional<std::vector<Device>> devices;
};

/// A named input, such as "Steer". Its value is that of the binding that is pushed furthest. It starts and is performed
/// when that leaves its rest (a button: passes half way), is performed at each change, and is canceled back at rest.
class InputAction {
public:
    std::string name;
    std::string id;
    bool isButton = false;
    bool initialStateCheck = false;  ///< a control that is already pushed on enabling counts
    std::vector<InputBinding> bindings;

    Event<const ActionContext&> started, performed, canceled;

    void Enable();
    /// Cancels the action if it is in progress.
    void Disable();
    bool Enabled() const { return phase != ActionPhase::Disabled; }
    Vec2 Value() const { return last.value; }

    /// Reads this frame's controls and raises what follows.
    void Update(const InputFilter& filter);

private:
    ActionContext Read(const InputFilter& filter) const;
    void Cancel();

    ActionPhase phase = ActionPhase::Disabled;
    ActionContext last{};
    bool awaitsRelease = false;
};

}  // namespace platform
