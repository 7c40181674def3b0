#include "platform/host/window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};

[[noreturn]] void FailWithoutGles() {
    throw HostError(
        fmt::format("OpenGL ES 3.0 is needed, and the graphics driver does not offer it ({})", SDL_GetError()));
}

/// With no display, SDL falls back on drivers that show nothing.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void AskForGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The cameras draw into pictures with depth buffers of their own; the window only shows one with the overlay.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Video::Video(Kind kind) {
    // On X11 the context comes through GLX where that offers OpenGL ES 3.0: it hands a software rasteriser's picture
    // to the display through shared memory, a millisecond a frame less than EGL. SDL takes EGL where GLX cannot.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the events that signals become
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutGles();
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || DriverShowsNothing()) {
        SDL_Quit();
        throw HostError("There is no display to open a window on. Start the game from a graphical desktop.");
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Kind kind, glm::ivec2 size) : video(kind), window(nullptr, SDL_DestroyWindow) {
    AskForGles();
    window.reset(SDL_CreateWindow("Brelon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context = SDL_GL_CreateContext(window.get());
    if (!context) FailWithoutGles();
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { SDL_GL_DeleteContext(context); }

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointerSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
