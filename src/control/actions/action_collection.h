#pragma once

#include "platform/input/action_set.h"
#include "platform/prelude.h"

namespace Torvik {

/// An action of a map, and the method of a callback interface that handles it.
template <class Callbacks>
struct ActionHandler {
    std::string_view action;
    void (Callbacks::*handle)(const ActionContext&);
};

/// The map "Input" of a document. `Callbacks` is the interface with a handler for each of its actions, which a
/// component implements; `Callbacks::kHandlers` pairs them up.
template <class Callbacks>
class TypedActionMap {
public:
    using IInputActions = Callbacks;

    /// Throws std::out_of_range when the map lacks an action.
    explicit TypedActionMap(ActionMap& map) : map(&map) {
        for (const auto& handler : Callbacks::kHandlers) map[handler.action];
    }

    ActionMap& Get() const { return *map; }
    operator ActionMap&() const { return *map; }
    void Enable() { map->Enable(); }
    void Disable() { map->Disable(); }
    bool Enabled() const { return map->Enabled(); }

    /// Has the instance told of every phase of every action, once however often it is added.
    void AddCallbacks(Ref<Callbacks> instance) {
        if (!instance || std::ranges::count(registered, instance)) return;
        registered.push_back(instance);
        ForEachEvent([&](auto& event, auto handle) {
            event.Subscribe(OwnerOf(instance), [=](const ActionContext& context) { (*instance.*handle)(context); });
        });
    }
    void UnregisterCallbacks(Ref<Callbacks> instance) {
        if (instance) ForEachEvent([&](auto& event, auto) { event.Unsubscribe(OwnerOf(instance)); });
    }
    void RemoveCallbacks(Ref<Callbacks> instance) {
        if (std::erase(registered, instance)) UnregisterCallbacks(instance);
    }
    /// Makes it the only one.
    void SetCallbacks(Ref<Callbacks> instance) {
        for (const Ref<Callbacks>& each : std::exchange(registered, {})) UnregisterCallbacks(each);
        AddCallbacks(instance);
    }

private:
    static const Component* OwnerOf(Ref<Callbacks> instance) { return &dynamic_cast<const Component&>(*instance); }

    void ForEachEvent(auto visit) {
        for (const auto& [name, handle] : Callbacks::kHandlers) {
            InputAction& action = Get()[name];
            for (auto* event : {&action.started, &action.performed, &action.canceled}) visit(*event, handle);
        }
    }

    ActionMap* map;
    std::vector<Ref<Callbacks>> registered;
};

/// The action set of one document under data/input, with typed access to its map. It starts disabled.
template <class Map>
class ActionCollection {
public:
    explicit ActionCollection(std::string_view document)
        : asset(ActionSet::Load(document)), Input(asset->FindMap("Input")) {}

    std::shared_ptr<ActionSet> asset;
    Map Input;

    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    std::vector<InputAction*> Actions() const { return asset->Actions(); }
    bool Contains(const InputAction& action) const { return asset->Contains(action); }
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(nameOrId, throwIfNotFound);
    }
    int FindBinding(std::string_view path, InputAction*& action) const { return asset->FindBinding(path, action); }

    std::optional<std::string>& bindingMask() { return asset->filter.bindingMask; }
    std::optional<std::vector<Device>>& devices() { return asset->filter.devices; }
    const std::vector<ControlScheme>& controlSchemes() const { return asset->controlSchemes; }
    const ControlScheme& GamepadScheme() const { return asset->FindScheme("Gamepad"); }
    const ControlScheme& KeyboardScheme() const { return asset->FindScheme("Keyboard"); }

    /// Destroys the set; nothing of this may be used afterwards.
    void Dispose() { asset.reset(); }
};

}  // namespace Torvik
