#pragma once

#include "platform/prelude.h"

namespace platform {
class Image;
}

/// Loads a scene by its address, under a loading bar.
class SceneLoader : public Component {
public:
    std::string sceneAddress;
    Ref<Object> loadingCanvas;  ///< optional, as the bar is
    Ref<Image> loadingBar;

    /// Unloads the scene that this loaded, if it is still the active one.
    void UnloadScene();

protected:
    Routine Load();
};

class AddressSceneLoader : public SceneLoader {
public:
    static inline Ref<AddressSceneLoader> Instance;

    void LoadScene(std::string SceneAddress);

private:
    void Start() override { Instance = this; }
};

/// Loads its scene as soon as it starts.
class Bgala : public SceneLoader {
public:
    void LoadScene() { StartRoutine(Load()); }

private:
    void Start() override { LoadScene(); }
};
