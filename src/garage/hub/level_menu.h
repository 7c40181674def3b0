#pragma once

#include "platform/prelude.h"
#include "platform/scene/loading.h"

/// Loads a scene by its name, behind an overlay.
class MainMenu : public Component {
public:
    Ref<Object> Loading;

    void LoadLevel(const std::string& name) {
        Loading->SetActive(true);
        The<Library>().LoadScene(name);
    }
    void Exit() { Engine::Current().RequestQuit(); }
};

/// Marks a settings screen, and does nothing.
struct Settings : Component {};
