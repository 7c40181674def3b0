#include "platform/kits/solvar_scene_manager.h"

namespace platform {

Ref<Solvar_SceneManager> Solvar_SceneManager::Instance() {
    if (!instance) instance = Object::Create("Solvar_SceneManager")->Add<Solvar_SceneManager>();
    return instance;
}

}  // namespace platform
