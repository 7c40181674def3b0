#pragma once

#include <array>
#include <span>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/frustum.h"

namespace platform {

/// The uniform block of view.glsl, which describes the fields.
struct ViewBlock {
    Mat4 worldToClip;
    Mat4 worldToSun;
    std::array<Vec4, 4> cascades;
    Vec4 cascadeEnds;
    Vec4 shadow;
    Vec4 eye;
    Vec4 fog;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 zenith, horizon, ground, cloud;
};

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
/// The light that a colour stands for, as the shaders reckon it.
inline Vec3 Linear(Color color) { return glm::max(Rgb(color), 0.f) * Rgb(color); }

class MeshRenderer;

/// A renderer that one of a view's looks may draw, with what all of them ask of it.
struct Candidate {
    MeshRenderer* renderer;
    Bounds bounds;  ///< in the world
    bool shown;     ///< by the camera, where it is in sight
    bool casts;     ///< a shadow, where it is within a cascade's reach
};

/// One camera's look at the scene in one frame.
struct View {
    View(const Camera& camera, float pixelsHigh);

    float DistanceTo(const Bounds& box) const {
        return Distance(eye.position, glm::clamp(eye.position, box.min, box.max));
    }
    /// The least distance along the view's axis.
    float DepthOf(const Bounds& box) const;
    /// The size of a pixel at that distance, in metres.
    float PixelAt(float distance) const { return camera.orthographic ? pixelSize : pixelSize * distance; }
    /// The distance at which a 60 degree view at the usual detail bias would show as much detail.
    float DetailDistance(float distance) const;

    const Camera& camera;
    Pose eye;
    Sky sky;
    ViewBlock block;
    Frustum frustum;
    float pixelSize;
    float detailReach;
    float shadowDistance = 0;
    std::span<const Candidate> candidates;  ///< see `ChooseCandidates`
};

}  // namespace platform
