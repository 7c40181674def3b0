#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/math.h"

struct SDL_Window;

namespace platform {

/// The machine lacks something that the game cannot run without. The message is for the player.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A surface to draw on, with a current OpenGL ES 3.0 context. It must outlive the engine that draws on it.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws HostError when there is no display, or no OpenGL ES 3.0.
    Window(Kind kind, glm::ivec2 size);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// In the units of the mouse's events, which are larger than pixels on some dense displays.
    glm::ivec2 PointerSize() const;
    void Present();
    void ToggleFullScreen();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
};

}  // namespace platform
