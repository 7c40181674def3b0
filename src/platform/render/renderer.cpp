#include "platform/render/renderer.h"

#include "platform/core/thread_clock.h"
#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/surface_pass.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

/// It draws into the whole of the world's picture.
bool FillsWorld(const Camera& camera) {
    return !camera.target && camera.viewport.corner == Vec2{0} && camera.viewport.size == Vec2{1};
}

bool CoversScreen(const Camera* camera) { return FillsWorld(*camera) && camera->backdrop != Backdrop::Keep; }

std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = The<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        return std::pair{!camera->target, camera->depth};
    });
    // What a later camera paints over whole need not be drawn.
    const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    if (cover != cameras.rend()) cameras.erase(std::ranges::find(cameras, nullptr, &Camera::target), cover.base() - 1);
    return cameras;
}

/// Narrows drawing to the camera's part of the bound target, and clears that as the camera asks.
void OpenViewport(const Camera& camera, Vec2 targetSize) {
    const glm::ivec2 corner = glm::round(camera.viewport.corner * targetSize);
    const glm::ivec2 size = glm::max(glm::round(camera.viewport.size * targetSize), 0.f);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    const Color color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::SolidColor ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

/// Hands each stretch of the drawing thread's time to the pass that took it.
class Stopwatch {
public:
    void Charge(double& pass) {
        const double now = ThreadMilliseconds();
        pass += now - last;
        last = now;
    }

private:
    double last = ThreadMilliseconds();
};

}  // namespace

struct Renderer::Passes {
    ~Passes() {
        if (composed) glDeleteSync(composed);
    }

    void BeginFrame();
    void DrawCamera(const Camera& camera);
    void EndFrame();
    /// Puts the frame last drawn on the screen, if it is not there yet, and hands that over to the device.
    void Compose();
    /// Once the device has finished the screen's picture, lets the window show it.
    void Show();

    Device device;
    ShadowPass shadows{device};
    SkyPass sky{device};
    SurfacePass surfaces{device};
    FlatPass flats{device};
    GlBuffer viewBuffer;
    glm::ivec2 screen{0};
    std::optional<Target> world;        ///< what the screen's cameras draw into, at the render scale
    std::vector<Candidate> candidates;  ///< of the camera in hand
    PassTimes times;
    Stopwatch watch;
    bool pending = false;  ///< the world's picture of the frame last drawn is still to be put on the screen
    bool toShow = false;   ///< the screen's picture has not been shown since it was composed
    GLsync composed = nullptr;
    std::function<void()> show;
    DrawCounts shown;  ///< of the frame last put on the screen
};

void Renderer::Passes::BeginFrame() {
    device.counts = {};
    device.textures.Sweep();
    device.meshes.BeginFrame(The<Stage>().meshes);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    const Graphics& graphics = The<Graphics>();
    screen = glm::max(The<Screen>().Size(), 1.f);
    const glm::ivec2 size = glm::max(glm::round(Vec2{screen} * Clamp(graphics.renderScale, 0.05f, 2)), 1.f);
    const int samples = graphics.antialiasing ? device.abilities.samples : 0;
    if (!world || world->size != size || world->samples != samples) world.emplace(size, samples);
    if (!std::ranges::any_of(The<Stage>().cameras, CoversScreen)) {
        world->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    watch.Charge(times.preparing);
}

void Renderer::Passes::DrawCamera(const Camera& camera) {
    const Target& target = camera.target ? device.textures.TargetOf(camera.target) : *world;
    View view(camera, std::max(target.size.y * camera.viewport.size.y, 1.f));
    ChooseCandidates(view, candidates);
    view.candidates = candidates;
    watch.Charge(times.gathering);
    shadows.Run(view);
    device.Dispatch();
    watch.Charge(times.shadows);
    Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view.block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    sky.BindSurroundings(view);
    surfaces.Gather(view);
    watch.Charge(times.gathering);
    Show();

    target.Bind();
    OpenViewport(camera, target.size);
    // Each pass is handed over as it ends, so that its last pixels are filled while the next is set up, not after.
    surfaces.DrawSolid();
    device.Dispatch();
    watch.Charge(times.solid);
    if (camera.backdrop == Backdrop::Sky) sky.Draw(view);
    watch.Charge(times.sky);
    surfaces.DrawBlended();
    device.Dispatch();
    watch.Charge(times.blended);
    flats.DrawPanels(view);
    flats.DrawEffects(view, target, device.abilities.software && FillsWorld(camera) && !target.samples);
    if (camera.target) target.Resolve();
    watch.Charge(times.effects);
}

void Renderer::Passes::EndFrame() {
    device.Dispatch();
    flats.PaintOverlay();
    pending = true;
    watch.Charge(times.present);
}

void Renderer::Passes::Compose() {
    if (!std::exchange(pending, false)) return;
    world->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const bool smoothEdges = The<Graphics>().antialiasing && !world->samples;
    const bool byQuads = smoothEdges && device.abilities.software && world->size == screen;
    device.programs.Use(byQuads ? "present_by_quads" : "present", FeatureIf(smoothEdges, kSmoothEdges))
        .Set("uTexel", 1.f / Vec2{world->size});
    BindTexture(kMainUnit, world->picture);
    device.CoverViewport();
    flats.LayOver();
    flats.DrawOverlay(screen);
    device.Dispatch();
    // A software rasteriser's swap would wait for all that it has been handed, this frame's shadows too.
    if (composed) glDeleteSync(composed);
    composed = device.abilities.software ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
    toShow = true;
    device.programs.ReleaseCompiler();
    shown = device.counts;
}

void Renderer::Passes::Show() {
    if (!std::exchange(toShow, false)) return;
    // The screen's picture is finished while this frame's shadows are set up, so the window need not wait for it.
    if (composed) {
        glClientWaitSync(composed, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(composed, nullptr));
    }
    if (show) std::exchange(show, {})();
    watch.Charge(times.present);
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(std::function<void()> show) {
    passes->times = {};
    passes->watch = {};
    passes->Compose();
    passes->watch.Charge(passes->times.present);
    passes->show = std::move(show);
    passes->BeginFrame();
    for (const Camera* camera : CamerasInOrder()) passes->DrawCamera(*camera);
    passes->Show();
    passes->show = {};
    passes->EndFrame();
}

void Renderer::Finish() {
    passes->Compose();
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    passes->Compose();
    Bitmap bitmap(passes->screen.x, passes->screen.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{4} * y * bitmap.width; };
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

DrawCounts Renderer::Counts() const { return passes->shown; }
PassTimes Renderer::Times() const { return passes->times; }

}  // namespace platform
