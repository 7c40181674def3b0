/*
 * Turns a camera's settings into matrices, and converts points between the world and the screen.
 * Live cameras register with the Stage, where the main one is chosen. The way to the screen goes
 * through the matrices, while the way back is worked out directly from the same settings, so a
 * change to the projection must be made in both.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frustum.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"
#include "platform/scene/object.h"

namespace platform {

void Camera::OnEnable() { The<Stage>().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(The<Stage>().cameras, this); }

Ref<Camera> Camera::Main() {
    // Filling the screen outweighs depth, as pairs compare their first part first. With >= below,
    // the later in the list wins a tie, so the order of enabling matters.
    const auto rank = [](const Camera* camera) { return std::pair{camera->viewport.size == Vec2{1}, camera->depth}; };
    Camera* best = nullptr;
    for (Camera* camera : The<Stage>().cameras)
        if (!camera->target && (!best || rank(camera) >= rank(best))) best = camera;
    return best;
}

Vec2 Camera::TargetSize() const { return target ? Vec2{target->Width(), target->Height()} : The<Screen>().Size(); }
// At least one pixel each way, so that the aspect never divides by zero.
Vec2 Camera::PixelSize() const { return glm::max(TargetSize() * viewport.size, Vec2{1}); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(Owner().Rotation());
    // The inverse of the object's pose without its scale: the position is turned back too, as the
    // rotation is applied before the offset.
    return Compose(back * -Owner().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = orthographicSize * Vec2{Aspect(), 1};
    const Mat4 centred = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                      : glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    // Applied after the projection, where the view is 2 wide: a shift of 0.25 moves the picture by
    // 0.5, a quarter of the viewport.
    return Compose(Vec3{lensShift * 2.f, 0}) * centred;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 eye = ViewMatrix() * Vec4{point, 1};
    const Vec4 clip = ProjectionMatrix() * eye;
    // Screen y runs down, so clip y is negated. A point level with a perspective camera has w = 0
    // and is divided by 1 instead.
    const Vec2 share = Vec2{clip.x, -clip.y} / (clip.w != 0 ? clip.w : 1) * 0.5f + 0.5f;
    return {viewport.corner * TargetSize() + share * PixelSize(), eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 share = (Vec2{point} - viewport.corner * TargetSize()) / PixelSize();
    const Vec2 offCentre = Vec2{share.x - 0.5f, 0.5f - share.y} - lensShift;
    // Half the height seen at that depth: with a 60 degree view, about 5.77 m at 10 m.
    const float halfHeight = orthographic ? orthographicSize : point.z * std::tan(Radians(fieldOfView) / 2);
    return Owner().Position() + Owner().Rotation() * Vec3{offCentre * Vec2{Aspect(), 1} * 2.f * halfHeight, point.z};
}

SightLine Camera::ScreenPointToRay(Vec2 point) const {
    // Going from the near to the far plane suits both projections: orthographic rays start apart
    // and run parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

bool Camera::Sees(const Bounds& box) const { return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(box); }

}  // namespace platform
