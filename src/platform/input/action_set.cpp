/*
 * Keeps the loaded action sets up to date and finds things in them. Sets made by Parse pass
 * through Watched, which enters them in the list of one service, ActionReader; that service
 * updates all their actions at the start of each frame. The list holds weak pointers, so the
 * caller's shared pointer alone decides how long a set is read.
 */
#include "platform/input/action_set.h"

#include <stdexcept>

#include "platform/core/data_file.h"
#include "platform/input/input.h"

namespace platform {
namespace {

class ActionReader : public Service {
public:
    std::vector<std::weak_ptr<ActionSet>> sets;

private:
    int Order() const override { return inputOrder + 1; }

    void BeginFrame() override {
        // Sets that nobody holds any more leave the list here, before the copy is made.
        std::erase_if(sets, [](const auto& set) { return set.expired(); });
        // A handler may make new sets and drop old ones.
        for (const auto& watched : std::vector(sets))
            if (const std::shared_ptr<ActionSet> set = watched.lock())
                for (InputAction* action : set->Actions()) action->Update(set->filter);
    }

    const int inputOrder = The<Input>().Order();
};

[[noreturn]] void ThrowNotFound(std::string_view name) {
    throw std::out_of_range("The input actions have nothing named \"" + std::string(name) + '"');
}

// Gives the first item with that name, so a later duplicate is never found. A const list gives a
// const item, as FindScheme needs.
auto& Named(auto& items, std::string_view name) {
    for (auto& item : items)
        if (item.name == name) return item;
    ThrowNotFound(name);
}

}  // namespace

void ActionMap::Enable() { std::ranges::for_each(actions, &InputAction::Enable); }
void ActionMap::Disable() { std::ranges::for_each(actions, &InputAction::Disable); }
// One enabled action is enough for the map to count as enabled.
bool ActionMap::Enabled() const { return std::ranges::any_of(actions, &InputAction::Enabled); }
InputAction& ActionMap::operator[](std::string_view actionName) { return Named(actions, actionName); }

std::shared_ptr<ActionSet> ActionSet::Load(std::string_view documentName) {
    const std::string path = DataPath("input/" + std::string(documentName) + ".json");
    return Parse(ReadTextFile(path), path);
}

std::shared_ptr<ActionSet> ActionSet::Watched(ActionSet set) {
    auto shared = std::make_shared<ActionSet>(std::move(set));
    The<ActionReader>().sets.push_back(shared);
    return shared;
}

void ActionSet::Enable() { std::ranges::for_each(maps, &ActionMap::Enable); }
void ActionSet::Disable() { std::ranges::for_each(maps, &ActionMap::Disable); }

// The pointers lead into the maps' own vectors, so adding or removing maps or actions can leave
// them dangling.
std::vector<InputAction*> ActionSet::Actions() {
    std::vector<InputAction*> all;
    for (ActionMap& map : maps)
        for (InputAction& action : map.actions) all.push_back(&action);
    return all;
}

// Compares addresses, not names: a copy of one of the set's actions is not contained.
bool ActionSet::Contains(const InputAction& action) { return std::ranges::count(Actions(), &action); }

// Tests name and id together, action by action, so an earlier action whose id matches wins over a
// later one whose name does.
InputAction* ActionSet::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    for (InputAction* action : Actions())
        if (action->name == nameOrId || action->id == nameOrId) return action;
    if (throwIfNotFound) ThrowNotFound(nameOrId);
    return nullptr;
}

// Compares the path as the document spells it, and a match on any part of a composite counts. If
// the third binding of an action matches, the result is 2; with no match, `action` is set to null.
int ActionSet::FindBinding(std::string_view path, InputAction*& action) {
    for (InputAction* each : Actions())
        for (int index = 0; index < std::ssize(each->bindings); ++index)
            if (std::ranges::count(each->bindings[index].parts, path, &InputBinding::Part::path)) {
                action = each;
                return index;
            }
    action = nullptr;
    return -1;
}

ActionMap& ActionSet::FindMap(std::string_view mapName) { return Named(maps, mapName); }

const ControlScheme& ActionSet::FindScheme(std::string_view schemeName) const {
    return Named(controlSchemes, schemeName);
}

}  // namespace platform
