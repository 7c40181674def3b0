/*
 * Loads a scene behind a canvas that is shown before the request and hidden once it is done, with
 * the bar refreshed each frame.
 */
#include "world/loading/scene_loading.h"

#include "platform/scene/loading.h"
#include "platform/ui/image.h"

Routine SceneLoader::Load() {
    SetActive({loadingCanvas}, true);
    const Operation load = The<Library>().LoadScene(sceneAddress);
    while (!load.Done()) {
        if (loadingBar) loadingBar->fillAmount = load.Progress();
        co_await NextFrame{};
    }
    SetActive({loadingCanvas}, false);
}

void SceneLoader::UnloadScene() {
    // If another scene has become active since, the addresses differ and it is left alone.
    if (!sceneAddress.empty() && The<Library>().ActiveScene().address == sceneAddress) The<Library>().UnloadScene();
}

void AddressSceneLoader::LoadScene(std::string SceneAddress) {
    sceneAddress = std::move(SceneAddress);
    StartRoutine(Load());
}
