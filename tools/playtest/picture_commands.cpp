// Drawing: screenshots, the free camera and frame timing.

#include <chrono>

#include "command.h"
#include "platform/core/thread_clock.h"
#include "platform/render/camera.h"
#include "platform/services/image_codec.h"
#include "platform/store/files.h"

namespace {

/// A camera of the tester's own. It exists only while a picture is drawn, so the game never sees it.
struct FreeView : Service {
    // Empty while the game's own camera is in use.
    std::optional<Pose> pose;
    float fieldOfView = 0;
};

Ref<Camera> PlaceFreeCamera(const FreeView& view, Ref<Camera> replaced) {
    constexpr float kFarthest = 2000;
    const Ref<Camera> camera = Object::Create("FreeView", *view.pose)->Add<Camera>();
    camera->fieldOfView = view.fieldOfView;
    // A hundredth of the height, within limits: 100 up gives 1, while 2 up would give 0.02 and is
    // raised to 0.05.
    camera->nearClip = Clamp(view.pose->position.y / 100, 0.05f, 5);
    // Grows with the height so that the ground stays in sight: from 600 up, a game camera reaching
    // 1000 is outdone by 1800.
    camera->farClip = replaced ? std::max(replaced->farClip, 3 * view.pose->position.y) : kFarthest;
    if (replaced) camera->depth = replaced->depth;
    return camera;
}

void Draw(Renderer& renderer) {
    if (!The<FreeView>().pose) return renderer.Draw();
    // Looked up before the free camera exists, so that it cannot be taken for the main one.
    const Ref<Camera> replaced = Camera::Main();
    const Ref<Camera> camera = PlaceFreeCamera(The<FreeView>(), replaced);
    // Switched off for this one drawing and back on straight after. The free camera is destroyed
    // at once, before the next frame can run.
    if (replaced) replaced->SetEnabled(false);
    renderer.Draw();
    if (replaced) replaced->SetEnabled(true);
    camera->Owner().DestroyNow();
}

/// `view X Y Z  TX TY TZ [FOV]` looks from the first point at the second; `view off` ends that.
Json SetView(Session&, Arguments& arguments) {
    FreeView& view = The<FreeView>();
    if (arguments.Take("off")) {
        view.pose.reset();
        return {};
    }
    const Vec3 eye = arguments.Vector();
    const Vec3 target = arguments.Vector();
    // Both points and the angle are read before anything is stored, so a malformed command leaves
    // the earlier view in place.
    view.fieldOfView = arguments.Empty() ? 45 : Clamp(arguments.Float(), 1, 170);
    view.pose = Pose{eye, LookRotation(target - eye)};
    return {};
}

Json Shoot(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    // The frame is drawn before the file is written, so a refusal under --no-render leaves the
    // path untouched.
    WriteFileWhole(path, EncodePng(session.DrawFrame(Draw).ReadPixels()));
    return {};
}

Json Bench(Session& session, Arguments& arguments) {
    using Timer = std::chrono::steady_clock;
    const int frames = arguments.Int();
    // With no frames the lists would be empty and the median below would read past their end.
    if (frames < 1) throw CommandError("at least one frame is needed");
    // Keeps the loading and the opening out of the first measurement.
    session.Boot();
    std::vector<double> times, serial;
    DrawCounts counts;
    while (std::ssize(times) < frames) {
        const Timer::time_point start = Timer::now();
        const double ownStart = ThreadMilliseconds();
        // DrawFrame ends with the renderer's Finish, so that wait is part of the wall time. The
        // counts kept are those of the last frame.
        counts = session.DrawFrame(Draw).Counts();
        serial.push_back(ThreadMilliseconds() - ownStart);
        times.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
    }
    std::ranges::sort(times);
    std::ranges::sort(serial);
    // The lists are sorted, so an index is a rank: of 100 frames the median is number 50 and p99
    // is number 99, the slowest. With fewer than 100, p99 is the slowest as well.
    return {{"median_ms", times[times.size() / 2]},
            {"p99_ms", times[times.size() * 99 / 100]},
            {"serial_ms", serial[serial.size() / 2]},
            {"draw_calls", counts.drawCalls},
            {"triangles", counts.triangles}};
}

const CommandTable kCommands{{"view", SetView}, {"shot", Shoot}, {"bench", Bench}};

}  // namespace
