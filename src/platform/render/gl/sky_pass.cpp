/*
 * Draws the sky in two ways: into a picture for reflections, redone only when its inputs change,
 * and straight into the bound target. Both go through Use, which paints the cloud noise once, on
 * first need, and picks the shader. A repaint of the reflections leaves their framebuffer and
 * viewport bound, so a caller must bind its own target afterwards.
 */
#include "platform/render/gl/sky_pass.h"

#include <glm/gtc/noise.hpp>

#include "platform/core/parallel.h"

namespace platform {
namespace {

constexpr int kCloudSize = 256;

/// Noise that repeats from 0 to 1, with `octaves` ever finer layers.
float Billows(Vec2 place, int octaves) {
    float sum = 0, weight = 0.5f;
    // The period passed to the noise equals the cell count, 6, 12, 24 and so on, so every layer
    // closes up at 1 without a seam.
    for (float cells = 6; octaves-- > 0; cells *= 2, weight *= 0.48f)
        sum += weight * glm::perlin(place * cells, Vec2{cells});
    return sum;
}

TexturePtr PaintClouds() {
    Bitmap bitmap(kCloudSize, kCloudSize);
    ParallelFor(kCloudSize, [&](int y) {
        for (int x = 0; x < kCloudSize; ++x) {
            const Vec2 place = Vec2{x, y} / float(kCloudSize);
            bitmap.Set(x, y, {0.5f + 0.8f * Billows(place, 5), 0.6f + 1.5f * Billows(place + 0.02f, 3), 0});
        }
    });
    return MakeTexture(std::move(bitmap), {.mipmaps = false});
}

/// From a place in the viewport, -1..1, to the direction seen there.
glm::mat3 PlaceToSight(const View& view) {
    const Camera& camera = view.camera;
    const Vec2 half = Vec2{camera.Aspect(), 1} * std::tan(Radians(camera.fieldOfView) / 2);
    // The y column is negated because targets hold their top row first: with a 60 degree view and
    // no lens shift, place (0, 1) gives (0, -0.577, 1), which looks down.
    return glm::mat3_cast(view.eye.rotation) *
           glm::mat3{Vec3{half.x, 0, 0}, Vec3{0, -half.y, 0}, Vec3{-2.f * camera.lensShift * half, 1}};
}

}  // namespace

Program& SkyPass::Use(std::string_view shader, const Sky& sky) {
    if (!clouds) clouds = PaintClouds();
    device.textures.Bind(kMainUnit, clouds);
    glDisable(GL_CULL_FACE);
    return device.programs.Use(shader, FeatureIf(sky.indoor, kIndoor));
}

void SkyPass::BindSurroundings(const View& view) {
    // Before the first call `painted` is empty and so differs from any value, which forces the
    // first painting.
    if (const std::tuple wanted{view.sky, view.block.toSun, view.block.sunLight}; painted != wanted) {
        painted = wanted;
        surroundings.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        Use("surroundings", view.sky);
        device.CoverViewport();
    }
    BindTexture(kSurroundingsUnit, surroundings.picture);
}

void SkyPass::Draw(const View& view) {
    Use("sky", view.sky).Set("uPlaceToSight", PlaceToSight(view));
    device.CoverViewport();
}

}  // namespace platform
