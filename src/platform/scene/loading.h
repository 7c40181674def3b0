#pragma once

#include <map>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace platform {

/// Heavy work that comes before a builder, cut into steps. A load in the background runs one a frame, and they
/// are what its progress counts. They fill caches; they make no objects.
using Preparation = std::vector<std::function<void()>>;

/// Fills a new root object.
using ObjectBuilder = std::function<void(Object& root)>;

struct Template {
    ObjectBuilder build;
    Preparation prepare;
};

struct SceneInfo {
    int index = -1;  ///< the build index; -1 for a scene that is loaded by name only
    std::string name;
    std::string address;  ///< optional
    std::function<void()> build;
    Preparation prepare;
    bool opening = false;  ///< the one that the game opens with, which hands over to another by itself
};

/// A load in the background. Copies watch the same load.
class Operation {
public:
    bool Done() const { return state->done; }
    bool Succeeded() const { return state->succeeded; }
    /// 0 to 0.9 while preparing, 1 when done.
    float Progress() const { return state->progress; }
    /// The instance, when a template was loaded.
    Ref<Object> Result() const { return state->result; }

private:
    friend class Library;
    struct State {
        bool done = false;
        bool succeeded = false;
        float progress = 0;
        Ref<Object> result;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    static Operation Failed() {
        Operation operation;
        operation.state->done = true;
        return operation;
    }
};

/// Builds a new object in place and then runs its creation callbacks. The pose is within `parent`, if one is given.
Ref<Object> Instantiate(std::string name, const ObjectBuilder& build, Pose pose = {}, Ref<Object> parent = {});

/// The game's scenes and templates, and the loading of them. Whatever is unknown or fails to build is logged as an
/// error, and gives an empty Ref or a failed Operation.
class Library : public Service {
public:
    void AddScene(SceneInfo scene);
    void AddTemplate(std::string address, Template entry);
    bool HasTemplate(std::string_view address) const { return templates.contains(address); }

    /// The instance is named after the address's last part.
    Ref<Object> Instantiate(std::string_view address, Pose pose = {}, Ref<Object> parent = {});
    Operation InstantiateAsync(std::string_view address, Pose pose = {});

    /// Replaces the active scene at the start of a later frame. A newer request overrules an unfinished one.
    Operation LoadScene(int index);
    Operation LoadScene(std::string_view nameOrAddress);
    /// Loads the scene marked as the opening one, else build scene 0.
    Operation Open();
    /// The opening scene is up, or the scene that it hands over to is still on its way.
    bool IsOpening() const { return active.opening || IsLoadingScene(); }
    /// Destroys the active scene's objects, leaving no scene.
    void UnloadScene();
    bool IsLoadingScene() const;

    const SceneInfo& ActiveScene() const { return active; }
    /// The scene with that build index; null when there is none.
    const SceneInfo* SceneAt(int index) const;
    int BuildSceneCount() const;

    /// Raised after a scene's creation callbacks.
    Event<const SceneInfo&> SceneLoaded;

private:
    struct Load {
        Operation operation;
        Preparation steps;
        std::function<Ref<Object>()> finish;
        bool isScene = false;
        std::size_t stepsDone = 0;
    };

    int Order() const override { return -100; }
    void BeginFrame() override;
    const Template* FindTemplate(std::string_view address) const;
    Operation Begin(const SceneInfo* scene, std::string_view asked);
    /// Fails the unfinished loads of scenes, or those of templates.
    void Abandon(bool sceneLoads);
    void Advance(Load& load);
    void Activate(const SceneInfo& scene);

    std::vector<SceneInfo> scenes;
    std::map<std::string, Template, std::less<>> templates;
    std::vector<std::shared_ptr<Load>> loads;
    SceneInfo active;
};

}  // namespace platform
