/*
 * Gathers what the passes need to know of one camera in one frame: matrices, sky, fog, sun and the
 * scales for detail and shadows. The constructor fills nearly all of it from the camera, the
 * current environment, the sun and the graphics settings. Its initialisers build on one another,
 * eye then block then frustum, so the order of the fields in the struct matters.
 */
#include "platform/render/gl/view.h"

#include "platform/render/graphics.h"
#include "platform/render/light.h"

namespace platform {
namespace {

constexpr float kIndoorShadowDistance = 22;  ///< a room needs no more, and its shadows are the finer for it

// Metres for an orthographic camera, but metres per metre of distance for a perspective one;
// PixelAt and DetailDistance make up for the difference.
float HalfHeight(const Camera& camera) {
    return camera.orthographic ? camera.orthographicSize : std::tan(Radians(camera.fieldOfView) / 2);
}

void Describe(const Environment& environment, const Camera& camera, ViewBlock& block) {
    block.ambientSky = {Linear(environment.ambientSky), 0};
    block.ambientEquator = {Linear(environment.ambientEquator), 0};
    block.ambientGround = {Linear(environment.ambientGround), 0};
    block.zenith = {Rgb(environment.sky.zenith), environment.reflectionIntensity};
    block.horizon = {Rgb(environment.sky.horizon), 0};
    block.ground = {Rgb(environment.sky.ground), 0};
    block.cloud = {Rgb(environment.sky.cloud), environment.sky.cloudCover};
    // Leaves fog at zero, as the block's initialiser set it.
    if (!environment.fog || camera.orthographic) return;
    // Capping the start at 0.9 keeps it below the end, so the division holds for any far clip
    // above 0.
    const float start = camera.farClip * std::min(environment.fogStart, 0.9f), end = camera.farClip * 0.98f;
    // A scale and an offset that take a distance from 0 at the start to 1 at the end: a far clip
    // of 1000 and a start of 0.5 run from 500 to 980.
    block.fog = Vec4{1, -start, 0, 0} / (end - start);
}

}  // namespace

View::View(const Camera& camera, float pixelsHigh)
    : camera(camera),
      eye(camera.Owner().GetPose()),
      // Upside down, so that a target's first row is its top, as in every other texture.
      block{.worldToClip = Compose({}, {}, {1, -1, 1}) * camera.ProjectionMatrix() * camera.ViewMatrix(),
            .eye = {eye.position, 1},
            .toSun = {kUp, 0}},
      frustum(block.worldToClip),
      pixelSize(2 * HalfHeight(camera) / pixelsHigh),
      detailReach(The<Graphics>().DetailReach()) {
    const Environment plain;
    const Ref<Environment> current = Environment::Current();
    const Environment& environment = current ? *current : plain;
    sky = environment.sky;
    Describe(environment, camera, block);

    const Ref<Light> sun = Light::Sun();
    // Without a sun its light stays zero and so does the shadow distance, which turns shadows off.
    if (!sun) return;
    block.toSun = {-sun->Owner().Forward(), 0};
    block.sunLight = {Linear(sun->color) * sun->intensity, sun->shadowStrength};
    if (camera.shadows && !camera.orthographic && sun->shadowStrength > 0 && sun->intensity > 0)
        shadowDistance =
            std::min({The<Graphics>().shadowDistance, camera.farClip, sky.indoor ? kIndoorShadowDistance : kInfinity});
}

float View::DepthOf(const Bounds& box) const {
    const Vec3 ahead = eye.rotation * kForward;
    // The second term is how far the box reaches along the axis. A box centred 10 metres straight
    // ahead, with extents of 1, gives 9; one around the eye gives a negative depth.
    return Dot(box.Center() - eye.position, ahead) - Dot(box.Extents(), glm::abs(ahead));
}

float View::DetailDistance(float distance) const {
    // At a reach of 1, a 30 degree view makes 100 metres count as about 46. Orthographic views
    // give one value at any distance.
    return (camera.orthographic ? 1 : distance) * HalfHeight(camera) / std::tan(Radians(30)) / detailReach;
}

}  // namespace platform
