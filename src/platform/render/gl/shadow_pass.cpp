#include "platform/render/gl/shadow_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/graphics.h"

namespace platform {
namespace {

constexpr float kCasterReach = 150;  ///< metres towards the sun in which something can still cast a shadow
constexpr float kFadeShare = 0.2f;   ///< of the shadow distance, over which shadows fade out

/// Where each cascade ends, as a share of the shadow distance, for each number of cascades.
constexpr Vec4 kCascadeEnds[] = {{1, 1, 1, 1}, {0.3f, 1, 1, 1}, {0.13f, 0.38f, 1, 1}, {0.08f, 0.2f, 0.45f, 1}};

std::array<Vec3, 8> SliceCorners(const Camera& camera, float from, float to) {
    const float halfHeight = std::tan(Radians(camera.fieldOfView) / 2);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec2 across = Vec2{i & 1 ? 1 : -1, i & 2 ? 1 : -1} - 2.f * camera.lensShift;
        corners[i] = Vec3{across * Vec2{camera.Aspect(), 1} * halfHeight, 1} * (i & 4 ? to : from);
    }
    return corners;
}

/// No side of a box round the corners can be longer, however they are turned.
float Diameter(const std::array<Vec3, 8>& corners) {
    float longest = 0;
    for (Vec3 a : corners)
        for (Vec3 b : corners) longest = std::max(longest, Distance(a, b));
    return longest;
}

/// Metres across the sunlight in x and y, and 0..1 along it in z.
Mat4 WorldToSun(const View& view) {
    const Quat turn =
        Inverse(LookRotation(-Vec3{view.block.toSun}, std::abs(view.block.toSun.y) > 0.99f ? kForward : kUp));
    const float radius = Length(SliceCorners(view.camera, 0, view.shadowDistance).back()) * 1.3f;
    const float start = (turn * view.eye.position).z - radius - kCasterReach;
    return Compose({}, {}, {1, 1, 1 / (2 * radius + kCasterReach)}) * Compose({0, 0, -start}, turn);
}

/// Upside down, like every view.
Mat4 Showing(Vec2 min, Vec2 max, float depth) { return glm::orthoLH_NO(min.x, max.x, max.y, min.y, 0.f, depth); }

}  // namespace

void ShadowPass::Run(View& view) {
    if (view.shadowDistance <= 0) return;
    BindAtlas(std::clamp(The<Graphics>().shadowCascades, 1, 4));
    const Vec4 ends = kCascadeEnds[cascades - 1] * view.shadowDistance;
    view.block.worldToSun = WorldToSun(view);
    view.block.cascadeEnds = ends;
    view.block.shadow = {1.f / (mapSize * cascades), 1.f / mapSize, -1 / (kFadeShare * view.shadowDistance),
                         1 / kFadeShare};

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(device.abilities.software ? 2.3f : 2.8f, 3);
    for (int index = 0; index < cascades; ++index) DrawCascade(view, index, index ? ends[index - 1] : 0, ends[index]);
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(kShadowUnit, *atlas);
}

void ShadowPass::BindAtlas(int cascadeCount) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (cascades == cascadeCount) return;
    cascades = cascadeCount;
    BindTexture(kShadowUnit, atlas.emplace());
    AllocateTexture(GL_DEPTH_COMPONENT16, {mapSize * cascades, mapSize});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *atlas, 0);
}

void ShadowPass::DrawCascade(View& view, int index, float from, float to) {
    const std::array corners = SliceCorners(view.camera, from, to);
    Bounds slice;
    for (Vec3 corner : corners)
        slice.Encapsulate(Vec3{view.block.worldToSun * Vec4{view.eye.position + view.eye.rotation * corner, 1}});

    // A map of a steady size that moves by whole texels keeps the shadows' edges from crawling.
    const float side = std::ceil(Diameter(corners) * 1.02f), texel = side / mapSize;
    const Vec2 min = glm::floor((Vec2{slice.Center()} - side / 2) / texel) * texel, max = min + side;
    const Vec2 scale{1 / (side * cascades), -1 / side};
    view.block.cascades[index] = {scale, Vec2{float(index) / cascades, 0} - Vec2{min.x, max.y} * scale};

    const Frustum reach(Showing(slice.min, slice.max, slice.max.z) * view.block.worldToSun);
    casters.Gather({view, reach, texel});
    glViewport(index * mapSize, 0, mapSize, mapSize);
    DrawCasters(Showing(min, max, 1) * view.block.worldToSun);
}

void ShadowPass::DrawCasters(const Mat4& worldToMap) {
    for (Draw& draw : casters.draws) draw.order = draw.material->surface == Surface::Cutout && draw.material->texture;
    casters.Sort();
    for (const Draw& draw : casters.draws) {
        Program& program = device.programs.Use("caster", FeatureIf(draw.order, kCutout));
        program.Set("uWorldToMap", worldToMap);
        if (draw.order) {
            program.Set("uTiling", Vec4{draw.material->tiling, draw.material->offset});
            device.textures.Bind(kMainUnit, draw.material->texture);
        }
        casters.Submit(draw);
    }
}

}  // namespace platform
