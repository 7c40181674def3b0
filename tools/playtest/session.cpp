/*
 * Holds the running game for the commands. Boot opens it once, on the first call that needs it,
 * and then lets the opening play out. Frames run only when a command asks for them, and the
 * surface and renderer are made at the first drawing. Log lines gather under a mutex until they
 * are taken.
 */
#include "session.h"

#include <thread>

#include "arguments.h"
#include "content/content.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/loading.h"

Session::Session(const Options& options) : options(options), engine(options.engine) {
    The<Screen>().width = options.size.x;
    The<Screen>().height = options.size.y;
    content::Register();
    SetLogListener([this](LogLevel level, std::string_view text) { Record(level, text); });
}

Session::~Session() {
    // The engine goes first, while the listener still records what its shutdown logs. The listener
    // holds this session's address, so it must be gone before the session is.
    engine.reset();
    SetLogListener({});
}

void Session::Boot() {
    // Marked before the work is done: if the opening fails, the error is thrown once and later
    // calls do not try again.
    if (std::exchange(booted, true)) return;
    Finish(The<Library>().Open());
    // The opening hands over to the garage, as a player sees it; a hand-over that never comes shows in the log.
    for (int frame = 0; frame < kOpeningFrames && The<Library>().IsOpening(); ++frame) engine->RunFrame(kFrame);
}

void Session::RunFrames(int count) {
    Boot();
    // A quit during the run cuts it short, without an error.
    for (int frame = 0; frame < count && !engine->QuitRequested(); ++frame) {
        KeepPace();
        engine->RunFrame(kFrame);
    }
}

void Session::KeepPace() {
    if (!options.realTime) return;
    const auto now = std::chrono::steady_clock::now();
    // A session that stood idle between commands starts afresh rather than racing to catch up.
    nextFrame = std::max(nextFrame, now);
    std::this_thread::sleep_until(nextFrame);
    nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrame));
}

// Runs its frames without KeepPace, so loading is not slowed to the wall clock even under
// --real-time.
void Session::Finish(const Operation& load) {
    while (!load.Done()) engine->RunFrame(kFrame);
    if (!load.Succeeded()) throw CommandError("the scene did not load; the log says why");
}

Renderer& Session::DrawFrame(const std::function<void(Renderer&)>& draw) {
    // Checked before booting, so the refusal is immediate.
    if (!options.render) throw CommandError("nothing is drawn under --no-render");
    Boot();
    // The surface comes before the renderer, which needs a drawing context.
    if (!surface) surface.emplace(Window::Kind::Offscreen, options.size);
    if (!renderer) renderer.emplace();
    engine->RunFrame(kFrame, [&] { draw(*renderer); });
    renderer->Finish();
    return *renderer;
}

void Session::Send(DeviceEvent event) {
    // The game must be open first, or its opening frames would use up the event.
    Boot();
    The<Input>().Push(std::move(event));
}

void Session::Deliver() {
    while (The<Input>().HasPendingEvents() && !engine->QuitRequested()) RunFrames();
}

std::vector<Session::LogLine> Session::TakeLog() {
    // Record takes the same lock, so a line logged meanwhile lands either in this batch or in the
    // next.
    const std::lock_guard lock(logMutex);
    return std::exchange(log, {});
}

void Session::Record(LogLevel level, std::string_view text) {
    // Errors are printed at once and still kept for the log command.
    if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    const std::lock_guard lock(logMutex);
    log.push_back({level, std::string(text)});
}
