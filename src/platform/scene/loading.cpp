/*
 * Builds objects and scenes from registered recipes, at once or spread over frames. A spread load
 * waits in a queue, where each BeginFrame runs one of its preparation steps and a later one its
 * finish. Scene and object loads share that queue: a new scene request ends the scene loads before
 * it, and activating a scene ends the pending object loads.
 */
#include "platform/scene/loading.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kPreparedProgress = 0.9f;

// Without a slash, npos + 1 wraps to 0 and the whole address is the name; "cars/red" gives "red".
std::string NameOf(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

}  // namespace

Ref<Object> Instantiate(std::string name, const ObjectBuilder& build, Pose pose, Ref<Object> parent) {
    // Built at the origin, so that a builder's world and local coordinates are the same.
    const Ref<Object> root = Object::Create(std::move(name));
    Build([&] {
        try {
            build(*root);
        } catch (...) {
            // A half-built root must not stay behind when its builder throws.
            root->DestroyNow();
            throw;
        }
        root->SetParent(parent, false);
        root->SetLocalPose(pose);
    });
    return root;
}

void Library::AddScene(SceneInfo scene) { scenes.push_back(std::move(scene)); }
void Library::AddTemplate(std::string address, Template entry) { templates[std::move(address)] = std::move(entry); }

const Template* Library::FindTemplate(std::string_view address) const {
    const auto found = templates.find(address);
    if (found != templates.end()) return &found->second;
    LogError("There is no template at \"{}\"", address);
    return nullptr;
}

Ref<Object> Library::Instantiate(std::string_view address, Pose pose, Ref<Object> parent) {
    Ref<Object> instance;
    if (const Template* entry = FindTemplate(address))
        Guarded([&] {
            for (const auto& step : entry->prepare) step();
            instance = platform::Instantiate(NameOf(address), entry->build, pose, parent);
        });
    return instance;
}

Operation Library::InstantiateAsync(std::string_view address, Pose pose) {
    const Template* entry = FindTemplate(address);
    if (!entry) return Operation::Failed();
    // Name and builder are copied, as this runs frames after the call has returned.
    const auto finish = [name = NameOf(address), build = entry->build, pose] {
        return platform::Instantiate(name, build, pose);
    };
    return loads.emplace_back(std::make_shared<Load>(Load{{}, entry->prepare, finish}))->operation;
}

const SceneInfo* Library::SceneAt(int index) const {
    const auto found = std::ranges::find(scenes, index, &SceneInfo::index);
    return index >= 0 && found != scenes.end() ? &*found : nullptr;
}

int Library::BuildSceneCount() const {
    return static_cast<int>(std::ranges::count_if(scenes, [](const SceneInfo& scene) { return scene.index >= 0; }));
}

Operation Library::LoadScene(int index) { return Begin(SceneAt(index), std::to_string(index)); }

Operation Library::LoadScene(std::string_view nameOrAddress) {
    const auto found = std::ranges::find_if(scenes, [&](const SceneInfo& scene) {
        // An empty request matches nothing, or it would find a scene that has no address.
        return !nameOrAddress.empty() && (scene.name == nameOrAddress || scene.address == nameOrAddress);
    });
    return Begin(found != scenes.end() ? &*found : nullptr, nameOrAddress);
}

Operation Library::Open() {
    const auto opening = std::ranges::find_if(scenes, &SceneInfo::opening);
    return opening != scenes.end() ? Begin(&*opening, opening->name) : LoadScene(0);
}

Operation Library::Begin(const SceneInfo* scene, std::string_view asked) {
    if (!scene) {
        LogError("There is no scene \"{}\"", asked);
        return Operation::Failed();
    }
    // Reached only for a scene that exists, so a mistaken request leaves a running load alone.
    Abandon(true);
    const auto finish = [this, scene = *scene] {
        Activate(scene);
        return Ref<Object>{};
    };
    return loads.emplace_back(std::make_shared<Load>(Load{{}, scene->prepare, finish, true}))->operation;
}

bool Library::IsLoadingScene() const {
    return std::ranges::any_of(loads, [](const auto& load) { return load->isScene && !load->operation.Done(); });
}

void Library::Abandon(bool sceneLoads) {
    // Only marked here; BeginFrame skips and removes them. `succeeded` stays as it was.
    for (const auto& load : loads)
        if (load->isScene == sceneLoads) load->operation.state->done = true;
}

void Library::BeginFrame() {
    // A copy, since a step or finish may add loads, which then wait for the next frame.
    for (const auto& load : std::vector(loads))
        if (!load->operation.Done()) Advance(*load);
    std::erase_if(loads, [](const auto& load) { return load->operation.Done(); });
}

void Library::Advance(Load& load) {
    Operation::State& state = *load.operation.state;
    try {
        if (load.stepsDone < load.steps.size()) {
            load.steps[load.stepsDone++]();
            // With three steps this goes 0.3, 0.6, 0.9, and the fourth frame finishes. Without
            // steps the first frame does.
            state.progress = kPreparedProgress * load.stepsDone / load.steps.size();
            return;
        }
        state.result = load.finish();
        state.succeeded = true;
    } catch (const std::exception& failure) {
        ReportCallbackFailure(failure);
    }
    // A failure ends here too, with full progress, so `succeeded` alone tells the two apart.
    state.done = true;
    state.progress = 1;
}

void Library::UnloadScene() {
    Abandon(false);  // what the old scene asked for must not turn up in the new one
    Engine::Current().GetWorld().Clear(false);
    active = {};
}

void Library::Activate(const SceneInfo& scene) {
    UnloadScene();
    active = scene;
    Time().sceneLoadedAt = Time().now;
    // A new scene runs at the normal pace, whatever the last one was left at.
    Time().scale = 1;
    // The active scene, its time and the pace are set by now, so the builder sees them and a pace
    // it sets itself lasts. Subscribers hear of the scene once it is built.
    Build(scene.build);
    SceneLoaded.SafeInvoke(active);
}

}  // namespace platform
