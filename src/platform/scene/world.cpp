/*
 * Calls the hooks of the scene's components and takes destroyed ones out in two stages. A new
 * component waits among the unstarted until the next visit, which starts it and enters it in one
 * call list per hook that it uses. Destroying says the farewells, stops the tasks, expires the
 * references and moves the memory to the dead, which Bury frees later. Lists can change under a
 * running walk, so leaving one blanks a place, and the next visit closes the gaps.
 */
#include "platform/scene/world.h"

#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"

namespace platform {

void World::Build(const std::function<void()>& builder) {
    // A nested build runs inside the outer one, so its components are released when the outermost
    // builder has ended.
    if (building) return builder();
    std::vector<Ref<Component>> added;
    std::exception_ptr failure;
    building = &added;
    try {
        builder();
    } catch (...) {
        // Kept until the components added so far have been released, then thrown on.
        failure = std::current_exception();
    }
    // Reset before the releases, so that a build begun during one opens its own list instead of
    // growing the one being walked.
    building = nullptr;
    for (const Ref<Component>& component : added)
        if (component) Release(*component);
    if (failure) std::rethrow_exception(failure);
}

void World::Release(Component& component) {
    component.built = true;
    component.Refresh();
}

void World::Join(Component& component) {
    // Nothing unstarted enters a call list: StartPending sets `started` and then joins it again.
    if (!component.started) return unstarted.push_back(&component);
    for (int hook = 0; hook < Component::kFrameHooks; ++hook) {
        // With `hooks` 5, bits 0 and 2 are set, so lists 0 and 2 are joined. A place of 0 or more
        // means already listed, which makes a repeated Join harmless.
        if (!(component.hooks >> hook & 1) || component.listPlaces[hook] >= 0) continue;
        component.listPlaces[hook] = static_cast<int>(lists[hook].members.size());
        lists[hook].members.push_back(&component);
    }
}

void World::Leave(Component& component) {
    for (int hook = 0; hook < Component::kFrameHooks; ++hook) {
        if (component.listPlaces[hook] < 0) continue;
        // Erasing here would shift the later members under a running Visit and make their
        // `listPlaces` wrong.
        lists[hook].members[std::exchange(component.listPlaces[hook], -1)] = nullptr;
        lists[hook].hasHoles = true;
    }
}

void World::StartPending() {
    while (!unstarted.empty()) {
        // Start may add more components, so each round walks a list it has taken out, and the
        // outer loop goes on until none are left.
        for (const Ref<Component>& each : std::exchange(unstarted, {})) {
            Component* component = each.Get();
            // One that is not live is dropped from the queue, so it takes another Join to get it
            // started.
            if (!component || !component->live || component->started) continue;
            // Set before Join, which would otherwise queue it again.
            component->started = true;
            Join(*component);
            Guarded([&] { component->Start(); });
        }
    }
}

void World::Visit(Component::Hook hook, void (Component::*callback)()) {
    StartPending();
    CloseHoles(hook);
    const std::vector<Component*>& members = lists[hook].members;
    // The count is taken beforehand, so whatever joins during the walk waits for the next visit.
    // Indexing stays valid when a join moves the vector's storage.
    for (std::size_t i = 0, count = members.size(); i < count; ++i)
        if (Component* component = members[i]) Guarded([&] { (component->*callback)(); });
}

void World::CloseHoles(Component::Hook hook) {
    CallList& list = lists[hook];
    if (!std::exchange(list.hasHoles, false)) return;
    std::erase(list.members, nullptr);
    int place = 0;
    // From A, hole, C the erasure leaves C at place 1 instead of 2, so the places are numbered
    // afresh.
    for (Component* member : list.members) member->listPlaces[hook] = place++;
}

void World::Broadcast(const std::function<void(Component&)>& message) {
    for (const Ref<Component>& component : FindComponents<Component>())
        if (component && component->awake) Guarded([&] { message(*component); });
}

void World::Destroy(Component& component) {
    if (std::exchange(component.dying, true)) return;
    component.Refresh();
    if (component.awake) Guarded([&] { component.OnDestroy(); });
    // OnDestroy may have destroyed the whole object, which retires this component too; a second
    // Retire would not find it among its siblings.
    if (component.Life().Alive()) Retire(component);
}

void World::Retire(Component& component) {
    component.dying = true;
    if (component.hasTasks) Engine::Current().GetScheduler().StopAll(component);
    component.Expire();
    auto& siblings = component.owner->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Destroy(Object& object) {
    if (object.dying) return;
    // The whole tree is marked before any farewell, so one that destroys a child object returns at
    // once.
    object.Walk([](Object& each) { each.dying = true; }, Inactive::Include);
    object.RefreshActivity();
    // Every farewell is said while the whole tree can still be reached.
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include))
        if (component && !std::exchange(component->dying, true) && component->awake)
            Guarded([&] { component->OnDestroy(); });
    if (!object.Life().Alive()) return;  // an ancestor went meanwhile

    std::erase(object.Siblings(), &object);
    // Retire erases from the vector being emptied, hence the loop from the back. `deadObjects`
    // then takes ownership of each object.
    object.Walk(
        [&](Object& each) {
            while (!each.components.empty()) Retire(*each.components.back());
            each.Expire();
            deadObjects.emplace_back(&each);
        },
        Inactive::Include);
}

void World::DestroyDoomed() {
    // A farewell may doom others, so both lists are looked at again until they are empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) Destroy(*component);
        for (const Ref<Object>& object : std::exchange(doomedObjects, {}))
            if (object) Destroy(*object);
    }
    Bury();
}

void World::Bury() {
    deadComponents.clear();
    deadObjects.clear();
}

// Dying roots are passed over: Destroy returns at once for them, so a search that kept finding one
// would never end.
void World::Clear(bool evenKept) {
    // A farewell may leave a new root behind, so look again after each.
    const auto goes = [&](const Object* root) { return !root->dying && (evenKept || !root->kept); };
    for (auto root = std::ranges::find_if(roots, goes); root != roots.end(); root = std::ranges::find_if(roots, goes))
        Destroy(**root);
}

}  // namespace platform
