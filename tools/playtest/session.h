#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include "options.h"
#include "platform/host/window.h"
#include "platform/input/device_event.h"
#include "platform/prelude.h"
#include "platform/render/renderer.h"

namespace platform {
class Operation;
}

/// The game, with its frames run on request.
class Session {
public:
    static constexpr float kFrame = 1 / 60.f;
    static constexpr int kOpeningFrames = 600;

    struct LogLine {
        LogLevel level;
        std::string text;
    };

    explicit Session(const Options& options);
    ~Session();

    /// Loads build scene 0, the first time. Whatever runs frames does so itself; call it before reading the scene.
    void Boot();
    void RunFrames(int count = 1);
    /// Runs frames until the load has ended; throws CommandError when it fails.
    void Finish(const Operation& load);
    /// Runs a frame, calls `draw` when its picture is due, and waits for the pixels.
    Renderer& DrawFrame(const std::function<void(Renderer&)>& draw);

    /// The event reaches the game in the next frame.
    void Send(DeviceEvent event);
    /// Runs frames until the game has seen all that was sent.
    void Deliver();
    /// From pixels counted from the top left to the game's screen position, and back.
    Vec2 Flipped(Vec2 position) const { return {position.x, options.size.y - position.y}; }

    /// What was logged since the last call.
    std::vector<LogLine> TakeLog();

private:
    void Record(LogLevel level, std::string_view text);
    /// Under --real-time, waits until the next frame is due.
    void KeepPace();

    const Options options;
    std::mutex logMutex;
    std::vector<LogLine> log;
    std::optional<Window> surface;  ///< made for the first picture
    std::optional<Renderer> renderer;
    std::optional<Engine> engine;
    bool booted = false;
    std::chrono::steady_clock::time_point nextFrame;
};
