#pragma once

#include "platform/prelude.h"
#include "platform/scene/loading.h"

/// A plain menu, which loads a scene by name behind an overlay.
class MainMenu : public Component {
public:
    Ref<Object> Loading;

    void LoadLevel(std::string_view name) {
        Loading->SetActive(true);
        The<Library>().LoadScene(name);
    }
    void Exit() { Engine::Current().RequestQuit(); }
};
