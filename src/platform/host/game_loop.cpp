/*
 * Carries the program from start to exit. RunGame builds a GameLoop, lets the content register
 * itself and turns the result of Run into an exit status. Every pass of the loop first empties
 * SDL's event queue, so that the frame after it works with the newest input, and then either runs
 * a frame or naps while paused. Window and app events set that pause, and all events go on to
 * Devices as well.
 */
#include "platform/host/game_loop.h"

#include <chrono>
#include <random>

#include <SDL.h>

#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/host/devices.h"
#include "platform/host/launch.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/loading.h"

namespace platform {
namespace {

using Timer = std::chrono::steady_clock;

constexpr glm::ivec2 kFirstSize{1280, 720};
constexpr int kPausedNapMs = 20;

EngineOptions OptionsForThisMachine() {
    const std::string folder = PlayerDataFolder();
    return {.dataFolder = folder,
            .mobile = WantsTouchControls(folder, Devices::HasTouchscreen()),
            .seed = std::random_device{}(),
            .realWallClock = true};
}

class GameLoop {
public:
    /// False when the first scene could not be built.
    bool Run() {
        The<AudioMixer>().OpenSoundCard();
        const Operation boot = The<Library>().Open();
        while (!engine.QuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            paused ? Nap() : RunFrame();
            // The load may finish during a later frame, so its outcome is looked at after every
            // pass; RunGame logs the failure.
            if (boot.Done() && !boot.Succeeded()) return false;
        }
        return true;
    }

private:
    void RunFrame() {
        const Timer::time_point now = Timer::now();
        // The exchange stores this frame's start and hands back the previous one: with 2.000 s
        // stored and 2.016 s now, the engine gets 0.016.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        The<Screen>().width = window.Size().x;
        The<Screen>().height = window.Size().y;
        // The last frame is shown only while this one is drawn, so that its pixels could be finished while the game
        // moved on.
        engine.RunFrame(elapsed.count(), [this] { renderer.Draw([this] { window.Present(); }); });
        // Comes after the frame, so that what the game asked for during it is done before the next
        // events are polled.
        devices.FollowRequests();
    }

    // With a null event SDL leaves what arrives in the queue, so the wait ends early and Run's
    // next poll still finds it. Resetting lastFrame keeps the paused time out of the first frame
    // afterwards.
    void Nap() {
        engine.KeepAlive();
        SDL_WaitEventTimeout(nullptr, kPausedNapMs);
        lastFrame = Timer::now();
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) engine.RequestQuit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
        if (event.type == SDL_WINDOWEVENT) HandleWindowChange(event.window.event);
        // A held key sends repeats, which would flip the window back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
            window.ToggleFullScreen();
        devices.Report(event);
    }

    void HandleWindowChange(int change) {
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
            The<Input>().Push(FocusEvent{change == SDL_WINDOWEVENT_FOCUS_GAINED});
        if (change == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) SetPaused(false);
    }

    // Several events can ask for the same state, such as minimizing and then entering the
    // background; the engine hears only of a change.
    void SetPaused(bool value) {
        if (std::exchange(paused, value) != value) engine.SetPaused(value);
    }

    // Members are built in this order and destroyed in reverse: devices keeps a reference to the
    // window, and the engine must be gone before it.
    Window window{Window::Kind::OnScreen, kFirstSize};
    Devices devices{window};
    Renderer renderer;
    Engine engine{OptionsForThisMachine()};
    Timer::time_point lastFrame = Timer::now();
    bool paused = false;
};

}  // namespace

int RunGame(const std::function<void()>& registerContent) {
    TuneAllocator();
    try {
        GameLoop loop;
        // Needs the engine that the loop has just built, and must come before Run opens the
        // library.
        registerContent();
        if (loop.Run()) return EXIT_SUCCESS;
        LogError("Brelon cannot start: its first scene failed to load");
    } catch (const std::exception& failure) {
        LogError("Brelon cannot start: {}", failure.what());
    }
    return EXIT_FAILURE;
}

}  // namespace platform
