#pragma once

#include <memory>

#include "platform/input/input_action.h"

namespace platform {

struct ActionMap {
    std::string name;
    std::vector<InputAction> actions;

    void Enable();
    void Disable();
    bool Enabled() const;
    /// Throws std::out_of_range when there is none.
    InputAction& operator[](std::string_view actionName);
};

struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

/// The actions of one JSON document. They are read at the start of every frame for as long as the set is held.
class ActionSet {
public:
    /// From `data/input/NAME.json`. Throws DataError.
    static std::shared_ptr<ActionSet> Load(std::string_view documentName);
    static std::shared_ptr<ActionSet> Parse(std::string_view json, std::string_view fileName);

    std::string name;
    std::vector<ActionMap> maps;
    std::vector<ControlScheme> controlSchemes;
    InputFilter filter;

    void Enable();
    void Disable();
    /// Of every map, in the document's order.
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action);
    /// Null, or std::out_of_range, when there is none.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    /// The first binding to that control path: its index within the action, which comes back in `action`; else -1.
    int FindBinding(std::string_view path, InputAction*& action);
    // These throw std::out_of_range when there is none.
    ActionMap& FindMap(std::string_view mapName);
    const ControlScheme& FindScheme(std::string_view schemeName) const;

private:
    static std::shared_ptr<ActionSet> Watched(ActionSet set);
};

}  // namespace platform
